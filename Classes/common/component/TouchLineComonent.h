#pragma once
// A stroke reduced to one direction: each move step of a touch that began on the node is
// projected on the direction and raised as "ComponentTouchMove". It never moves its node, and
// raises nothing at the end of a touch. A zero direction is refused: it has nothing to project on.
#include "common/component/TouchNodeComponent.h"

class TouchLineComonent : public TouchNodeComponent {
    DYN_DECLARE_CLASS(TouchLineComonent)
public:
    virtual eng::Vec2 getDirection() const { return direction_; }
    virtual void setDirection(const eng::Vec2& direction);

    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void touchEndLis(eng::Touch* touch, eng::Event* event) override {}
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override {}

private:
    eng::Vec2 direction_;
};
