#pragma once
// An invisible idle timer: after each period without a touch it calls its callback, but only
// while it is the most recently registered idle layer. Touches pass through it to what lies below.
#include <functional>
#include <vector>

#include "common/EventLayer.h"

class EventPromotLayer : public EventLayer {
public:
    static constexpr float DEFAULT_PERIOD = 5.0f;
    static inline const std::string IDLE_KEY = "EventPromotLayer.idle";

    // The registered layers' callbacks, in registration order; one entry a layer, gone with it.
    static std::vector<const std::function<void()>*> callBacks;

    ENG_CREATE_FUNC(EventPromotLayer)
    bool init() override;
    ~EventPromotLayer() override;

    void setTime(float seconds);
    float getTime() const { return period_; }
    // Stores the callback and registers the layer; a second call replaces the callback in place.
    void setCallbakc(std::function<void()> callback);

    bool touchBegine(eng::Touch* touch, eng::Event* event) override;
    void touchEnd(eng::Touch* touch, eng::Event* event) override;
    void touchCancle(eng::Touch* touch, eng::Event* event) override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    EventPromotLayer() = default;

private:
    void restartIdle();
    void idle(float);
    void unregister();

    float period_ = DEFAULT_PERIOD;
    std::function<void()> callback_;
};
