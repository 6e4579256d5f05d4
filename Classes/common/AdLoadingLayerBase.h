#pragma once
// The ad curtain: covers the running scene while an interstitial is requested and shown between
// two steps, swallowing touches and the back key, then runs the leaving step's continuation once
// (when the ad closes, fails or the wait times out) and removes itself.
#include <cstdint>
#include <functional>
#include <string>

#include "common/ads/AdsManagerDelegate.h"
#include "eng.h"

namespace eng {
class EventListenerTouchOneByOne;
}

class AdLoadingLayerBase : public eng::Layer, public AdsManagerDelegate {
public:
    static constexpr int curtainZOrder = 9999;
    static constexpr float showRequestDelay = 1.5f;
    static constexpr int showRequestTag = 1501;
    static constexpr const char* timeCheckKey = "AdLoadingLayerBase::timeCheck";

    // The continuation: what runs when the curtain finishes. The curtain takes it out of the slot
    // before running it, so a continuation finds the slot empty and never clears it itself.
    static std::function<void()> loadingDoneCallback;
    // The pending action that puts the curtain up on the next frame; held, so it never dangles
    // when its scene goes first.
    static eng::RefPtr<eng::Action> s_adShowAction;
    static AdLoadingLayerBase* s_currentInstance;
    static const std::string ADS_SHOW;
    static const std::string ADS_CLOSE;

    // Leaves a step: the continuation into the slot, then the curtain is asked for.
    static void leaveThroughCurtain(std::function<void()> continuation);
    // Puts the curtain up on the next frame (crossPromo false, running scene, z-order 9999). While
    // a full-screen ad covers the screen no curtain starts: the continuation stays in the slot for
    // the next curtain, the one the return to the foreground puts up when that ad closes.
    static void requestCurtain();

    // Queues the show operation on the running scene for the next frame.
    template <class T>
    static void showLoading(bool crossPromo, eng::Node* parent = nullptr, int zOrder = 0) {
        queueShow([crossPromo, holder = eng::RefPtr<eng::Node>(parent), zOrder] {
            showNow<T>(crossPromo, holder.get(), zOrder);
        });
    }

    ~AdLoadingLayerBase() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onAdsLoaded(ADS_TYPE kind) override;
    void onAdsLoadFailed(std::string message, ADS_TYPE kind) override;
    void onAdsExpanded(ADS_TYPE kind) override;
    void onAdsCollapsed(ADS_TYPE kind) override;
    virtual void _timeCheckSchedule(float elapsed);
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    virtual void _taskDone();
    virtual float getLoadingMaxTime() const { return loadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { loadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return loadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { loadingMinTime = seconds; }

    // Restarts the wait and asks for an ad: cross-promotion (2) or interstitial (4).
    void loadAd(bool crossPromo);
    void setSwallowTouch(bool swallow);

    // Whole calendar seconds since the current wait began: a wait of 3 ends 2 to 3 s after it
    // began, depending on where in its second it began.
    double elapsedWait() const;
    ADS_TYPE getAdType() const { return adType; }
    bool isAdShowing() const { return adShowing; }

protected:
    AdLoadingLayerBase();

    float loadingMaxTime = 5.0f;
    float loadingMinTime = 2.0f;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;  // bound to the curtain
    int64_t startSeconds = 0;  // calendar seconds when the current wait began
    ADS_TYPE adType = kTypeInterstitialAds;
    bool adShowing = false;
    bool showPending = false;
    bool donePending = false;
    bool adFinished = false;
    bool adExpanded = false;
    bool fallbackToInterstitial = true;

private:
    template <class T>
    static void showNow(bool crossPromo, eng::Node* parent, int zOrder) {
        if (!s_currentInstance) {
            if (T* curtain = eng::create<T>()) addCurtain(curtain, parent, zOrder);
        }
        s_adShowAction.reset();
        if (s_currentInstance) s_currentInstance->loadAd(crossPromo);
    }
    static void queueShow(std::function<void()> show);
    static void addCurtain(AdLoadingLayerBase* curtain, eng::Node* parent, int zOrder);
    void sendShowRequest();
    void showOrWait();

    bool finishQueued = false;  // one finish per curtain
};
