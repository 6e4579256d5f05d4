#pragma once
// A tilt that slides its node sideways from where it stood at the first reading.
#include "common/component/AccleComponent.h"

class AccleMoveComponent : public AccleComponent {
    DYN_DECLARE_CLASS(AccleMoveComponent)
public:
    AccleMoveComponent() { magnification_ = 200; }
    virtual eng::Vec2 getOriginalPos() const { return startPosition_; }
    virtual void setOriginalPos(const eng::Vec2& position) { startPosition_ = position; }
    void dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event) override;

private:
    eng::Vec2 startPosition_;  // (0, 0) until the first reading
};
