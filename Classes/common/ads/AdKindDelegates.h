/*
 * Each interface carries the same five events: loaded, failed, clicked, expanded and collapsed.
 * The bodies are empty, so an implementer overrides just the events it needs. The kind is part of
 * every event name so that one class can inherit all four interfaces and still tell which kind
 * reported.
 */
#pragma once
// The per-kind listener interfaces the ad kinds report to; the ad manager implements them all.
#include <string>

class BannerAdsDelegate {
public:
    virtual ~BannerAdsDelegate() = default;
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(std::string) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}
};

class RectAdsDelegate {
public:
    virtual ~RectAdsDelegate() = default;
    virtual void onRectLoaded() {}
    virtual void onRectLoadFailed(std::string) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}
};

// The failure event here and in the cross-promotion interface has no "Load" in its name, unlike
// the banner and rectangle ones. Mark overrides with override, or a misspelt name becomes a new
// method that is not called.
class InterstitialAdsDelegate {
public:
    virtual ~InterstitialAdsDelegate() = default;
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(std::string) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}
};

class CrosspromoAdsDelegate {
public:
    virtual ~CrosspromoAdsDelegate() = default;
    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(std::string) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}
};
