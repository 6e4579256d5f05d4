/*
 * Carries ad requests to a bound Java object and brings that object's events back to the native ad
 * kinds. Each request method picks a Java method by its index in kMethods and passes the kind as a
 * plain int. Events take the other way: forKind turns the number into a kind's singleton, whose
 * report method calls its listener and then its delegate. Nothing here queues or changes threads,
 * so an event is handled on the thread that delivers it.
 */
#include "common/ads/AdsManagerJni.h"

#include "common/ads/BannerAds.h"
#include "common/ads/CrosspromoAds.h"
#include "common/ads/InterstitialAds.h"

namespace {
// These values index kMethods, so both lists must keep the same order: kSetVisible is 2 and picks
// the third row, "setVisible". An entry added to one list alone shifts the calls after it to the
// wrong Java method.
enum Method : size_t {
    kPreLoadAds,
    kShowAds,
    kSetVisible,
    kIsFullScreenShowing,
    kSetAutoShow,
    kIsAutoShow,
    kRemove,
    kIsPreloaded,
    kSetLayout,
    kDestroy,
};

// Each row holds the Java name, the JNI signature and an error text. The signature must match the
// Java declaration exactly: "(IZ)V" takes an int and a boolean and returns nothing.
constexpr JavaBridgeObject::Method kMethods[] = {
    {"preLoadAds", "(I)V", "get MethodPreloadAds class Failed!"},
    {"showAds", "(I)Z", "get MethodShowAds class Failed!"},
    {"setVisible", "(IZ)V", "get MethodSetVisible class Failed!"},
    {"isFullScreenShowing", "()Z", "get MethodIsFullScreenShowing class Failed!"},
    {"setAutoShow", "(IZ)V", "get MethodSetAutoShow class Failed!"},
    {"isAutoShow", "(I)Z", "get MethodIsAutoShow class Failed!"},
    {"remove", "(I)V", "get MethodRemove class Failed!"},
    {"isPreloaded", "(I)Z", "get MethodIsPreloaded class Failed!"},
    {"setLayout", "(II)V", "get MethodSetLayout class Failed!"},
    {"destroy", "()V", "get Method destroy id Failed!"},
};

// Runs `event` on the singleton of an ad kind the bridge reports events for.
template <class Event>
void forKind(int type, Event event) {
    switch (type) {
        case kTypeCrosspromoAds:
            event(CrosspromoAds::getInstance());
            break;
        case kTypeInterstitialAds:
            event(InterstitialAds::getInstance());
            break;
        case kTypeBannerAds:
            event(BannerAds::getInstance());
            break;
        default:
            break;
    }
}
}  // namespace

AdsManagerJni* AdsManagerJni::getInstance() {
    // The language makes this initialization run once even if two threads get here together.
    static AdsManagerJni* instance = new AdsManagerJni();
    return instance;
}

// Has to succeed before the requests below can reach Java.
bool AdsManagerJni::init(JNIEnv* env, jobject object) {
    return getInstance()->java_.bind(env, object, kMethods, {"get AdsManagerJni class Failed!", "Cache gxSFJava Failed!"});
}

void AdsManagerJni::preLoadAds(int type) { java_.callVoid(kPreLoadAds, "AdsManagerJni::preLoadAds() failed!", type); }

// The false is a fallback result, not a Java argument: the signature "(I)Z" takes only the kind.
// Methods ending in Z go through call, those ending in V through callVoid.
bool AdsManagerJni::showAds(int type) { return java_.call(kShowAds, "AAdsManagerJni::showAds() failed!", false, type); }

void AdsManagerJni::setVisible(int type, bool visible) {
    java_.callVoid(kSetVisible, "AdsManagerJni::setVisible failed!", type, visible);
}

bool AdsManagerJni::isFullScreenShowing() {
    return java_.call(kIsFullScreenShowing, "AdsManagerJni::isFullScreenShowing() failed!", false);
}

void AdsManagerJni::setAutoShow(int type, bool autoShow) {
    java_.callVoid(kSetAutoShow, "AdsManagerJni::setAutoShow failed!", type, autoShow);
}

bool AdsManagerJni::isAutoShow(int type) {
    return java_.call(kIsAutoShow, "AdsManagerJni::isAutoShow() failed!", false, type);
}

void AdsManagerJni::remove(int type) { java_.callVoid(kRemove, "AdsManagerJni::rewmoveAds failed!", type); }

bool AdsManagerJni::isPreloaded(int type) {
    return java_.call(kIsPreloaded, "AdsManagerJni::isPreloaded() failed!", false, type);
}

// Both arguments are ints, so swapping them would still compile; the kind comes first.
void AdsManagerJni::setLayout(int type, int layout) {
    java_.callVoid(kSetLayout, "AdsManagerJni::setLayout() failed!", type, layout);
}

// java_ is not unbound here, so later requests still go to the same object.
void AdsManagerJni::destroy() { java_.callVoid(kDestroy, "AdsManagerJni::destroy() failed!"); }

void AdsManagerJni::onLoadedSuccess(int type) {
    forKind(type, [](auto* kind) { kind->reportLoaded(); });
}

void AdsManagerJni::onLoadedFail(int type) {
    // The event brings only the kind, so there is no reason to pass on.
    forKind(type, [](auto* kind) { kind->reportFailed(""); });
}

// Opened and closed on the Java side become expanded and collapsed on the native side.
void AdsManagerJni::onAdsOpened(int type) {
    forKind(type, [](auto* kind) { kind->reportExpanded(); });
}

void AdsManagerJni::onAdsClosed(int type) {
    forKind(type, [](auto* kind) { kind->reportCollapsed(); });
}

void AdsManagerJni::onAdsClicked(int type) {
    forKind(type, [](auto* kind) { kind->reportClicked(); });
}
