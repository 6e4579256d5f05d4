#pragma once
// What a client of the ad manager hears; it stores itself in AdsManager::delegate.
#include <string>

#include "common/ads/AdsType.h"

class AdsManagerDelegate {
public:
    virtual ~AdsManagerDelegate() = default;
    virtual void onAdsLoaded(ADS_TYPE) {}
    virtual void onAdsLoadFailed(std::string message, ADS_TYPE) {}
    virtual void onAdsClicked(ADS_TYPE) {}
    virtual void onAdsExpanded(ADS_TYPE) {}  // a full-screen ad now covers the game
    virtual void onAdsCollapsed(ADS_TYPE) {}
};
