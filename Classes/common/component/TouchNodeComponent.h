#pragma once
// The tap component: reports a touch on its node without moving it. Began, every move (with the
// touch location), a finger held still for 0.4 s, the end on the node (with the location) and
// the end off the node or a cancel.
#include "common/component/TouchComponent.h"

class TouchNodeComponent : public TouchComponent {
    DYN_DECLARE_CLASS(TouchNodeComponent)
public:
    virtual eng::Vec2 getLocationPoint() const { return locationPoint_; }
    virtual void setLocationPoint(const eng::Vec2& point) { locationPoint_ = point; }
    virtual void checkTouchMove(float elapsed);

    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void touchEndLis(eng::Touch* touch, eng::Event* event) override;
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override;

protected:
    static inline const std::string kCheckTouchMove = "checkTouchMove";
    eng::Vec2 locationPoint_;
    bool moved_ = false;
};
