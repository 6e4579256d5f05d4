#pragma once
// The game's ad facade: preloads, shows, hides and removes ads by kind, tells whether a
// full-screen ad is on screen, and passes ad events on to one client, `delegate`.
#include <functional>
#include <string>

#include "common/ads/AdKindDelegates.h"
#include "common/ads/AdsManagerDelegate.h"
#include "common/ads/AdsType.h"

class AdsManager : public BannerAdsDelegate,
                   public RectAdsDelegate,
                   public InterstitialAdsDelegate,
                   public CrosspromoAdsDelegate {
public:
    static AdsManager* getInstance();  // made on first use, never freed

    void preloadAllAds();
    void preloadAds(ADS_TYPE kind);  // 2, 4, 8, 16; others do nothing
    // 2 and 4: whether the Java part shows one now; 8 and 16: true; others false.
    bool showAds(ADS_TYPE kind);
    void removeAds(ADS_TYPE kind);
    void setVisiable(ADS_TYPE kind, bool visible);
    void pauseAds(ADS_TYPE kind);   // nests; each pause hides the banner or rectangle
    void resumeAds(ADS_TYPE kind);  // below depth 1 the ad shows again if it is shown
    void setDebugMode(bool debug);
    void setLayoutBanner(LAYOUT_TYPE layout);
    bool isFullScreenShowing();
    void destroy();  // asks the Java part to release all ads; the native side stays
    void reset();    // the launch state: no client or listeners, nothing shown or paused

    // Optional listeners; the game assigns none.
    std::function<void(ADS_TYPE)> adsLoadedCallback;
    std::function<void(std::string, ADS_TYPE)> adsLoadFailedCallback;
    std::function<void(ADS_TYPE)> adsClickedCallback;
    std::function<void(ADS_TYPE)> adsExpandedCallback;
    std::function<void(ADS_TYPE)> adsCollapsedCallback;

    // The one client; whoever stores itself last hears the events. Not owned.
    AdsManagerDelegate* delegate = nullptr;

    void onBannerLoaded() override {
        if (delegate) delegate->onAdsLoaded(kTypeBannerAds);
    }
    void onBannerLoadFailed(std::string message) override {
        if (delegate) delegate->onAdsLoadFailed(message, kTypeBannerAds);
    }
    void onBannerClicked() override {
        if (delegate) delegate->onAdsClicked(kTypeBannerAds);
    }
    void onBannerExpanded() override {
        if (delegate) delegate->onAdsExpanded(kTypeBannerAds);
    }
    void onBannerCollapsed() override {
        if (delegate) delegate->onAdsCollapsed(kTypeBannerAds);
    }

    void onRectLoaded() override {
        if (delegate) delegate->onAdsLoaded(kTypeRectAds);
    }
    void onRectLoadFailed(std::string message) override {
        if (delegate) delegate->onAdsLoadFailed(message, kTypeRectAds);
    }
    void onRectClicked() override {
        if (delegate) delegate->onAdsClicked(kTypeRectAds);
    }
    void onRectExpanded() override {
        if (delegate) delegate->onAdsExpanded(kTypeRectAds);
    }
    void onRectCollapsed() override {
        if (delegate) delegate->onAdsCollapsed(kTypeRectAds);
    }

    void onInterstitialLoaded() override {
        if (delegate) delegate->onAdsLoaded(kTypeInterstitialAds);
    }
    void onInterstitialFailed(std::string message) override {
        if (delegate) delegate->onAdsLoadFailed(message, kTypeInterstitialAds);
    }
    void onInterstitialClicked() override {
        if (delegate) delegate->onAdsClicked(kTypeInterstitialAds);
    }
    void onInterstitialExpanded() override {
        if (delegate) delegate->onAdsExpanded(kTypeInterstitialAds);
    }
    void onInterstitialCollapsed() override {
        if (delegate) delegate->onAdsCollapsed(kTypeInterstitialAds);
    }

    void onCrosspromoLoaded() override {
        if (delegate) delegate->onAdsLoaded(kTypeCrosspromoAds);
    }
    void onCrosspromoFailed(std::string message) override {
        if (delegate) delegate->onAdsLoadFailed(message, kTypeCrosspromoAds);
    }
    void onCrosspromoClicked() override {
        if (delegate) delegate->onAdsClicked(kTypeCrosspromoAds);
    }
    void onCrosspromoExpanded() override {
        if (delegate) delegate->onAdsExpanded(kTypeCrosspromoAds);
    }
    void onCrosspromoCollapsed() override {
        if (delegate) delegate->onAdsCollapsed(kTypeCrosspromoAds);
    }

protected:
    virtual void initBannerAdsDelegate();
    virtual void initInterstitialAdsDelegate();
    virtual void initCrosspromoAdsDelegate();
    virtual void initRectAdsDelegate();
    virtual void initNativeAdsDelegate() {}  // the native kind stays unwired

private:
    AdsManager() = default;
    template <class Kind>
    void wire(Kind* kind, ADS_TYPE value);

    bool bannerShown = false;
    bool rectShown = false;
    int bannerPauseDepth = 0;
    int rectPauseDepth = 0;
};
