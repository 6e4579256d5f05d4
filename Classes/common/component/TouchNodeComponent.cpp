/*
 * Turns touch callbacks into keyed events and runs one timer that detects a resting finger: a move
 * of at most STILL_STEP starts the wait, and the next move cancels or restarts it.
 */
#include "common/component/TouchNodeComponent.h"

#include "common/Registration.h"

REGISTER_CLASS(TouchNodeComponent);

bool TouchNodeComponent::touchBeganLis(eng::Touch* touch, eng::Event* event) {
    bool taken = isPointInNode(getOwner(), touch->getLocation());
    if (taken) {
        locationPoint_ = touch->getLocation();
        dispatcherEvent(ComponentTouchBegan);
    }
    return taken;
}

void TouchNodeComponent::touchMoveLis(eng::Touch* touch, eng::Event* event) {
    // The delta covers only the step since the last move event, so a slow drag made of small steps
    // counts as still, though each step restarts the wait.
    moved_ = touch->getDelta().length() > STILL_STEP;
    dispatcherEventWithData(ComponentTouchMove, touch->getLocation());
    unSchedule(kCheckTouchMove);  // scheduling again restarts the wait
    if (!moved_) scheduleOnce([this](float dt) { checkTouchMove(dt); }, STILL_DELAY, kCheckTouchMove);
}

void TouchNodeComponent::touchEndLis(eng::Touch* touch, eng::Event* event) {
    if (isPointInNode(getOwner(), touch->getLocation()))
        dispatcherEventWithData(ComponentTouchEnd, touch->getLocation());
    else
        dispatcherEvent(ComponentTouchCancle);
}

void TouchNodeComponent::touchCanceLis(eng::Touch* touch, eng::Event* event) { dispatcherEvent(ComponentTouchCancle); }

void TouchNodeComponent::checkTouchMove(float elapsed) {
    if (!moved_) dispatcherEvent(ComponentTouchMoveStand);
}
