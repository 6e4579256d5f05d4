#pragma once
// The Java ad network's part, scripted: the answers the bridge would get (is an ad ready, is a
// full-screen ad up, is an interstitial preloaded) and the events it would send, delivered the
// way the Java entries deliver them (posted to the main thread, run at the next frame).
#include <string>
#include <utility>
#include <vector>

#include "common/ads/AdsType.h"

class ScriptedAds {
public:
    ScriptedAds();   // installs itself as the bridge's answers
    ~ScriptedAds();  // and removes itself

    bool adReady = false;  // showAds(2 or 4) answers this
    bool fullScreenShowing = false;
    bool interstitialPreloaded = false;

    void loaded(ADS_TYPE kind);
    void failed(ADS_TYPE kind);
    void opened(ADS_TYPE kind);  // a full-screen kind also covers the screen from now on
    void closed(ADS_TYPE kind);

    // How often the game asked the bridge to show an ad of the kind.
    int showRequests(ADS_TYPE kind) const;

private:
    std::vector<std::pair<std::string, int>> asked;
};
