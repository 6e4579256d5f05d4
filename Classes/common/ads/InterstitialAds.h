#pragma once
#include "common/ads/AdKind.h"
#include "common/ads/AdKindDelegates.h"

class InterstitialAds
    : public AdKind<kTypeInterstitialAds, InterstitialAdsDelegate, &InterstitialAdsDelegate::onInterstitialLoaded,
                    &InterstitialAdsDelegate::onInterstitialFailed, &InterstitialAdsDelegate::onInterstitialClicked,
                    &InterstitialAdsDelegate::onInterstitialExpanded,
                    &InterstitialAdsDelegate::onInterstitialCollapsed> {
public:
    static InterstitialAds* getInstance();  // made on first use, never freed
    bool isPreloaded();                     // an interstitial is loaded and ready to show

private:
    InterstitialAds() = default;
    static InterstitialAds* m_pInstance;
};
