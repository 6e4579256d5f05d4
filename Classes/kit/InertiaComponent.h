#pragma once
// A fling with friction: while the finger drives it, each step applies an action by the mean of
// the recent speeds; once let go, the action keeps being applied with a speed falling by 2 % a
// frame until it is too small to show.
#include <functional>

#include "common/component/ZRComponent.h"

class InertiaComponent : public ZRComponent {
    DYN_DECLARE_CLASS(InertiaComponent)
public:
    static constexpr int SAMPLES = 16;
    static constexpr int KEPT_SAMPLES = 6;  // closest to the mean: their average is the speed
    static constexpr float FRICTION = 0.98f;
    static constexpr float STOP_STEP = 0.01f;

    ~InertiaComponent() override;
    virtual eng::ActionInterval* getInvokeAction() const { return invokeAction_; }
    virtual void setInvokeAction(eng::ActionInterval* action);

    void onAdd() override;
    void onRemove() override;

    void Invoke(float distance);
    void stopInvoke();
    void updateS(float dt);
    void checkSpeed(float dt);
    void inertia(float dt);
    float getSpeed() const { return speed_; }

private:
    void apply(float amount);

    eng::ActionInterval* invokeAction_ = nullptr;  // retained
    bool invoking_ = false;
    float elapsed_ = 0;
    float speed_ = 0;
    float samples_[SAMPLES] = {};
    int sampleIndex_ = 0;
    std::function<void(float)> tick_;
};
