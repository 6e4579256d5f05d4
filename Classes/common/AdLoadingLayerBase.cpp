/*
 * Holds a touch-blocking curtain over the scene while an ad loads and shows, then runs a stored
 * continuation and goes away. loadAd makes the curtain the AdsManager's delegate, starts the clock
 * and queues the show request. From there the timed check and the ad events work on the same
 * flags, and whichever finds the wait over leads to _taskDone, which queues the finish. The
 * continuation, the queued show and the current instance are static, so curtains share them.
 */
#include "common/AdLoadingLayerBase.h"

#include "common/KeyBackEvent.h"
#include "common/ZR_adLoadingLayer.h"
#include "common/ads/AdsManager.h"
#include "common/ads/InterstitialAds.h"
#include "eng.h"

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;
eng::RefPtr<eng::Action> AdLoadingLayerBase::s_adShowAction;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
const std::string AdLoadingLayerBase::ADS_SHOW = "ADS_SHOW";
const std::string AdLoadingLayerBase::ADS_CLOSE = "ADS_CLOSE";

namespace {

// A launch has no continuation waiting and no curtain about to go up.
const eng::RelaunchReset resetCurtain("curtain", [] {
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    if (AdLoadingLayerBase::s_adShowAction) {
        eng::Director::getInstance()->getActionManager()->removeAction(AdLoadingLayerBase::s_adShowAction.get());
        AdLoadingLayerBase::s_adShowAction.reset();
    }
});

// The scene that stays: during a transition, the one arriving.
eng::Scene* currentScene() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(running)) return transition->getInScene();
    return running;
}

void runContinuation() {
    // Emptied before the call, so it runs once at most. The explicit null is needed because the
    // content of a moved-from function is unspecified.
    std::function<void()> continuation = std::move(AdLoadingLayerBase::loadingDoneCallback);
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    if (continuation) continuation();
}

}  // namespace

void AdLoadingLayerBase::leaveThroughCurtain(std::function<void()> continuation) {
    loadingDoneCallback = std::move(continuation);
    requestCurtain();
}

void AdLoadingLayerBase::requestCurtain() {
    if (AdsManager::getInstance()->isFullScreenShowing()) return;
    showLoading<ZR_adLoadingLayer>(false, nullptr, curtainZOrder);
}

void AdLoadingLayerBase::queueShow(std::function<void()> show) {
    eng::Scene* scene = currentScene();
    if (!scene) {
        eng::log("AdLoadingLayerBase: no running scene to put the curtain on");
        return;
    }
    // Replaced without being stopped: a pending show already queued still runs its frame.
    s_adShowAction.reset(eng::Sequence::create(eng::CallFunc::create(std::move(show))));
    // The show runs as a scene action, not inside the caller, and onExit uses the kept handle to
    // drop it if it is still waiting.
    scene->runAction(s_adShowAction.get());
}

void AdLoadingLayerBase::addCurtain(AdLoadingLayerBase* curtain, eng::Node* parent, int zOrder) {
    eng::Node* holder = parent ? parent : currentScene();
    if (holder) holder->addChild(curtain, zOrder);
}

AdLoadingLayerBase::AdLoadingLayerBase() = default;

AdLoadingLayerBase::~AdLoadingLayerBase() {
    // The delegate and the instance are cleared only when they point here, so the end of an old
    // curtain leaves a newer one in charge.
    if (AdsManager::getInstance()->delegate == this) AdsManager::getInstance()->delegate = nullptr;
    if (s_currentInstance == this) {
        loadingDoneCallback = nullptr;
        s_currentInstance = nullptr;
    }
}

bool AdLoadingLayerBase::init() {
    if (!eng::Layer::init()) return false;
    fallbackToInterstitial = true;
    adExpanded = false;
    loadingMinTime = 2.0f;
    loadingMaxTime = 5.0f;
    s_currentInstance = this;
    touchListener = eng::EventListenerTouchOneByOne::create();
    // Claiming each touch and swallowing it keeps it from the layers underneath.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow) {
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

void AdLoadingLayerBase::onEnter() {
    eng::Layer::onEnter();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ADS_SHOW);
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
    schedule([this](float elapsed) { _timeCheckSchedule(elapsed); }, timeCheckKey);
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
    eng::Layer::onExit();
    unschedule(timeCheckKey);
    // The continuation is dropped here, so it must run before the curtain is removed; _taskDone
    // keeps that order.
    loadingDoneCallback = nullptr;
    if (s_adShowAction) {
        eng::Director::getInstance()->getActionManager()->removeAction(s_adShowAction.get());
        s_adShowAction.reset();
    }
    // A curtain that has gone stops answering for the screen, even while something still holds it.
    if (s_currentInstance == this) s_currentInstance = nullptr;
    if (AdsManager::getInstance()->delegate == this) AdsManager::getInstance()->delegate = nullptr;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ADS_CLOSE);
}

double AdLoadingLayerBase::elapsedWait() const {
    return static_cast<double>(eng::PlatformClock::calendarSeconds() - startSeconds);
}

void AdLoadingLayerBase::loadAd(bool crossPromo) {
    showPending = adShowing = donePending = adFinished = false;
    startSeconds = eng::PlatformClock::calendarSeconds();
    AdsManager::getInstance()->delegate = this;
    // A curtain that is not running stops here with clock and delegate set, but asks for no ad.
    if (!isRunning()) return;
    adType = crossPromo ? kTypeCrosspromoAds : kTypeInterstitialAds;
    // A new request restarts the wait, so the earlier show request is dropped with it.
    stopActionByTag(showRequestTag);
    auto* request = eng::Sequence::create(eng::DelayTime::create(showRequestDelay),
                                          eng::CallFunc::create([this] { sendShowRequest(); }));
    request->setTag(showRequestTag);
    runAction(request);
    schedule([this](float elapsed) { _timeCheckSchedule(elapsed); }, timeCheckKey);
}

void AdLoadingLayerBase::sendShowRequest() {
    adExpanded = false;
    schedule([this](float elapsed) { _timeCheckSchedule(elapsed); }, timeCheckKey);
    // A refused show is remembered, and onAdsLoaded repeats it once an ad of this type arrives.
    if (!AdsManager::getInstance()->showAds(adType)) showPending = true;
}

// With the limits init sets, 2 and 5 s, an ad that fails at 0.5 s still keeps the curtain until 2
// s, and an interstitial that never answers ends the wait at 5 s.
void AdLoadingLayerBase::_timeCheckSchedule(float) {
    const double elapsed = elapsedWait();
    if (elapsed >= loadingMinTime && adFinished) {
        _adLoadInTime();
        return;
    }
    if (elapsed < loadingMaxTime) return;
    if (fallbackToInterstitial && adType == kTypeCrosspromoAds && !adExpanded &&
        InterstitialAds::getInstance()->isPreloaded()) {
        showPending = false;
        // The changed type lets this branch run only once per request. If the interstitial has not
        // expanded by the next check, the wait ends.
        adType = kTypeInterstitialAds;
        AdsManager::getInstance()->showAds(adType);
        return;
    }
    _adLoadTimeOut();
}

void AdLoadingLayerBase::showOrWait() {
    if (adShowing)
        donePending = true;
    else
        _taskDone();
}

void AdLoadingLayerBase::_adLoadInTime() { showOrWait(); }

void AdLoadingLayerBase::_adLoadTimeOut() { showOrWait(); }

void AdLoadingLayerBase::_taskDone() {
    unschedule(timeCheckKey);
    // A close event after a time-out in the same frame queues nothing more, and a new wait that
    // starts before the finish runs (the return from the curtain's own full-screen ad asks for a
    // curtain) does not hold it back: restarting would ask the network for yet another ad.
    if (finishQueued) return;
    finishQueued = true;
    // Queued as an action, so the curtain is not removed inside the check or ad event that ended
    // the wait.
    runAction(eng::Sequence::create(eng::CallFunc::create([this] {
        runContinuation();
        removeFromParent();
    })));
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE kind) {
    if (showPending && kind == adType) AdsManager::getInstance()->showAds(adType);
}

void AdLoadingLayerBase::onAdsLoadFailed(std::string, ADS_TYPE kind) {
    if (kind == adType) adFinished = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE kind) {
    if (kind != adType) return;
    // adFinished is already true at expansion, but adShowing holds the finish back until the ad
    // closes.
    adExpanded = adFinished = adShowing = true;
}

// An ad opened at 1 s and closed at 1.5 s leaves the curtain up until 2 s; closed at 8 s, it ends
// the wait at once, since donePending was set meanwhile. The check at the end covers an ad that
// outlasted the minimum while no timed check ran.
void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE kind) {
    if (kind == adType) {
        if (donePending) {
            _taskDone();
            return;
        }
        adShowing = false;
    }
    _timeCheckSchedule(0);
}
