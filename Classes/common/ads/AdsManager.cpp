/*
 * Routes requests to the ad kind objects and their events back to the game. Wiring happens once,
 * when the manager is made, and connects each kind to the optional listeners and to the manager
 * itself as delegate. Banner and rectangle ads also have a shown flag and a pause depth here,
 * which together decide what a resume does. Full-screen kinds keep no such state.
 */
#include "common/ads/AdsManager.h"

#include "common/ads/AdsManagerJni.h"
#include "common/ads/BannerAds.h"
#include "common/ads/CrosspromoAds.h"
#include "common/ads/InterstitialAds.h"
#include "common/ads/RectAds.h"
#include "eng.h"

// The init methods run while the static is still being initialised, so they must not call
// getInstance() again: re-entering it is undefined behaviour. They work through this instead.
AdsManager* AdsManager::getInstance() {
    static AdsManager* instance = [] {
        auto* manager = new AdsManager();
        manager->initBannerAdsDelegate();
        manager->initInterstitialAdsDelegate();
        manager->initCrosspromoAdsDelegate();
        manager->initRectAdsDelegate();
        manager->initNativeAdsDelegate();
        return manager;
    }();
    return instance;
}

// The kinds stay wired, because their lambdas look up the listeners and the client at event time.
// Only the bookkeeping is cleared; no ad is hidden or removed.
void AdsManager::reset() {
    adsLoadedCallback = nullptr;
    adsLoadFailedCallback = nullptr;
    adsClickedCallback = nullptr;
    adsExpandedCallback = nullptr;
    adsCollapsedCallback = nullptr;
    delegate = nullptr;
    bannerShown = rectShown = false;
    bannerPauseDepth = rectPauseDepth = 0;
}

namespace {
// If the manager does not exist yet when this lambda runs, getInstance() makes and wires it first.
const eng::FreshLaunchReset resetAds("ads manager", [] { AdsManager::getInstance()->reset(); });
}  // namespace

// An event takes two paths. For a loaded banner, AdKind first runs loadedCallback, which calls
// adsLoadedCallback(kTypeBannerAds) if set, then calls onBannerLoaded(), which tells the client.
// Each lambda tests its listener when the event comes, so one assigned after wiring still works.
// Wiring again replaces the lambdas rather than adding more.
template <class Kind>
void AdsManager::wire(Kind* kind, ADS_TYPE value) {
    kind->loadedCallback = [this, value] {
        if (adsLoadedCallback) adsLoadedCallback(value);
    };
    kind->failedCallback = [this, value](std::string message) {
        if (adsLoadFailedCallback) adsLoadFailedCallback(message, value);
    };
    kind->clickedCallback = [this, value] {
        if (adsClickedCallback) adsClickedCallback(value);
    };
    kind->expandedCallback = [this, value] {
        if (adsExpandedCallback) adsExpandedCallback(value);
    };
    kind->collapsedCallback = [this, value] {
        if (adsCollapsedCallback) adsCollapsedCallback(value);
    };
    kind->delegate = this;
}

void AdsManager::initBannerAdsDelegate() { wire(BannerAds::getInstance(), kTypeBannerAds); }
void AdsManager::initInterstitialAdsDelegate() { wire(InterstitialAds::getInstance(), kTypeInterstitialAds); }
void AdsManager::initCrosspromoAdsDelegate() { wire(CrosspromoAds::getInstance(), kTypeCrosspromoAds); }
void AdsManager::initRectAdsDelegate() { wire(RectAds::getInstance(), kTypeRectAds); }

// Rectangle ads are left out; they are requested through preloadAds(kTypeRectAds).
void AdsManager::preloadAllAds() {
    BannerAds::getInstance()->preload();
    BannerAds::getInstance()->setAutoShow(false);
    InterstitialAds::getInstance()->preload();
    CrosspromoAds::getInstance()->preload();
}

void AdsManager::preloadAds(ADS_TYPE kind) {
    switch (kind) {
        case kTypeCrosspromoAds:
            CrosspromoAds::getInstance()->preload();
            break;
        case kTypeInterstitialAds:
            InterstitialAds::getInstance()->preload();
            break;
        case kTypeBannerAds:
            BannerAds::getInstance()->preload();
            break;
        case kTypeRectAds:
            RectAds::getInstance()->preload();
            break;
        default:
            break;
    }
}

bool AdsManager::showAds(ADS_TYPE kind) {
    switch (kind) {
        case kTypeCrosspromoAds:
            return CrosspromoAds::getInstance()->show();
        case kTypeInterstitialAds:
            return InterstitialAds::getInstance()->show();
        case kTypeBannerAds:
            // The bridge's answer is dropped, so true means that the request was made. Showing
            // also cancels outstanding pauses: after two pauses the depth goes from 2 back to 0.
            BannerAds::getInstance()->show();
            bannerPauseDepth = 0;
            bannerShown = true;
            return true;
        case kTypeRectAds:
            RectAds::getInstance()->show();
            rectPauseDepth = 0;
            rectShown = true;
            return true;
        default:
            return false;
    }
}

void AdsManager::removeAds(ADS_TYPE kind) {
    if (kind == kTypeBannerAds) {
        BannerAds::getInstance()->remove();
        // With the flag cleared, a later resume passes false and does not bring the removed ad
        // back.
        bannerShown = false;
    } else if (kind == kTypeRectAds) {
        RectAds::getInstance()->remove();
        rectShown = false;
    }
}

// Leaves the shown flag alone, so the last matching resume sets visibility from that flag and
// overrides what was set here.
void AdsManager::setVisiable(ADS_TYPE kind, bool visible) {
    if (kind == kTypeBannerAds)
        BannerAds::getInstance()->setVisible(visible);
    else if (kind == kTypeRectAds)
        RectAds::getInstance()->setVisible(visible);
}

void AdsManager::pauseAds(ADS_TYPE kind) {
    if (kind == kTypeBannerAds) {
        ++bannerPauseDepth;
        BannerAds::getInstance()->setVisible(false);
    } else if (kind == kTypeRectAds) {
        ++rectPauseDepth;
        RectAds::getInstance()->setVisible(false);
    }
}

void AdsManager::resumeAds(ADS_TYPE kind) {
    if (kind == kTypeBannerAds) {
        // After two pauses the depth is 2: the first resume makes it 1 and the banner stays
        // hidden, the second makes it 0 and restores it. Passing bannerShown keeps a banner that
        // was not shown from appearing.
        if (--bannerPauseDepth < 1) BannerAds::getInstance()->setVisible(bannerShown);
    } else if (kind == kTypeRectAds) {
        if (--rectPauseDepth < 1) RectAds::getInstance()->setVisible(rectShown);
    }
}

void AdsManager::setDebugMode(bool debug) {
    BannerAds::getInstance()->setDebugMode(debug);
    InterstitialAds::getInstance()->setDebugMode(debug);
    CrosspromoAds::getInstance()->setDebugMode(debug);
    RectAds::getInstance()->setDebugMode(debug);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) { BannerAds::getInstance()->setLayout(layout); }

bool AdsManager::isFullScreenShowing() { return AdsManagerJni::getInstance()->isFullScreenShowing(); }

void AdsManager::destroy() { AdsManagerJni::getInstance()->destroy(); }
