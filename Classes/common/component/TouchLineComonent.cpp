/*
 * Takes the part of each finger step that runs along a set direction, measured in the owner's
 * parent space, and sends it to listeners as a vector.
 */
#include "common/component/TouchLineComonent.h"

#include "common/Registration.h"

REGISTER_CLASS(TouchLineComonent);

void TouchLineComonent::setDirection(const eng::Vec2& direction) {
    if (direction.lengthSquared() == 0) {
        eng::log("TouchLineComonent: a zero direction is refused");
        return;
    }
    direction_ = direction;
}

void TouchLineComonent::touchMoveLis(eng::Touch* touch, eng::Event* event) {
    eng::Node* owner = getOwner();
    if (owner && direction_.lengthSquared() > 0) {
        eng::Vec2 previous = touch->getPreviousLocation(), current = touch->getLocation();
        if (eng::Node* parent = owner->getParent()) {
            previous = parent->convertToNodeSpace(previous);
            current = parent->convertToNodeSpace(current);
        }
        // With direction (2, 0) and step (3, 5), t is 6 / 4 = 1.5 and the raised vector is (3, 0),
        // so the direction's length does not matter.
        float t = (current - previous).dot(direction_) / direction_.lengthSquared();
        dispatcherEventWithData(ComponentTouchMove, direction_ * t);
    }
    moved_ = touch->getDelta().length() > STILL_STEP;
}
