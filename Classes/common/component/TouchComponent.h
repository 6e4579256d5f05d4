#pragma once
// A component that receives touches: it makes the engine's one-by-one touch listener, routes its
// four phases to four handlers, takes a touch when `isCotain` says so and swallows taken touches
// unless told otherwise.
#include "common/component/ZRComponent.h"

class TouchComponent : public ZRComponent {
    DYN_DECLARE_CLASS(TouchComponent)
public:
    static constexpr float STILL_STEP = 4;      // points; a longer move step is a move
    static constexpr float STILL_DELAY = 0.4f;  // seconds after the last short step: a still finger

    virtual bool isCotain(eng::Touch* touch) { return true; }
    virtual bool touchBeganLis(eng::Touch* touch, eng::Event* event) { return isCotain(touch); }
    virtual void touchMoveLis(eng::Touch* touch, eng::Event* event) {}
    virtual void touchEndLis(eng::Touch* touch, eng::Event* event) {}
    virtual void touchCanceLis(eng::Touch* touch, eng::Event* event) {}

    eng::EventListener* createLis() override;
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }

    // The world point lies in the node's content rectangle, tested in the node's own space
    // through every ancestor's transform, borders included; a node of no size is never hit.
    static bool isPointInNode(eng::Node* node, const eng::Vec2& world);

protected:
    bool swallow_ = true;
};
