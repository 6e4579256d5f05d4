#pragma once
// What every ad kind shares: requests forwarded to the ad bridge with the kind's own number, the
// five listeners the ad manager wires, and the delegate the kind reports to.
#include <functional>
#include <string>

#include "common/ads/AdsManagerJni.h"
#include "common/ads/AdsType.h"

template <ADS_TYPE Kind>
class AdKindRequests {
public:
    bool show() { return AdsManagerJni::getInstance()->showAds(Kind); }
    void preload() { AdsManagerJni::getInstance()->preLoadAds(Kind); }
    void setAutoShow(bool autoShow) { AdsManagerJni::getInstance()->setAutoShow(Kind, autoShow); }
    bool isAutoShow() { return AdsManagerJni::getInstance()->isAutoShow(Kind); }
    void setDebugMode(bool) {}
};

struct AdKindListeners {
    std::function<void()> loadedCallback;
    std::function<void(std::string)> failedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;
};

// Loaded ... Collapsed are the Delegate's operations for the five events, in that order.
template <ADS_TYPE Kind, class Delegate, auto Loaded, auto Failed, auto Clicked, auto Expanded, auto Collapsed>
class AdKind : public AdKindRequests<Kind>, public AdKindListeners {
public:
    Delegate* delegate = nullptr;  // not owned

    void reportLoaded() { report(loadedCallback, Loaded); }
    void reportFailed(const std::string& message) {
        if (failedCallback) failedCallback(message);
        if (delegate) (delegate->*Failed)(message);
    }
    void reportClicked() { report(clickedCallback, Clicked); }
    void reportExpanded() { report(expandedCallback, Expanded); }
    void reportCollapsed() { report(collapsedCallback, Collapsed); }

private:
    void report(const std::function<void()>& listener, void (Delegate::*operation)()) {
        if (listener) listener();
        if (delegate) (delegate->*operation)();
    }
};
