/*
 * Turns the owner by the angle the finger sweeps around its anchor between two move events. A
 * touch's first move merely records a starting point; each later one adds its angle to the current
 * rotation, and switch mode then limits the result.
 */
#include "kit/TouchRotateComponent.h"

#include "common/Registration.h"
#include "kit/KitMath.h"

REGISTER_CLASS(TouchRotateComponent);

const std::string TouchRotateComponent::TouchRoateteEnd = "TouchRoateteEnd";

bool TouchRotateComponent::init() {
    if (!TouchNodeComponent::init()) return false;
    endRotate_ = 180;
    // Zero marks that no point has been recorded yet, so a new touch does not measure its angle
    // from where the previous one ended.
    addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { lastPoint_ = eng::Vec2::ZERO; });
    addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner* l) { rotateTime(c, l); });
    return true;
}

void TouchRotateComponent::rotateTime(ZRComponent*, OperateListner* listener) {
    eng::Node* owner = getOwner();
    const eng::Vec2* location = listener->getData().get<eng::Vec2>();
    if (!owner || !location) return;
    if (lastPoint_ == eng::Vec2::ZERO) {
        lastPoint_ = *location;
        return;
    }
    const eng::Size size = owner->getContentSize();
    const eng::Vec2 anchor{size.width * owner->getAnchorPoint().x, size.height * owner->getAnchorPoint().y};
    const eng::Vec2 c = owner->convertToWorldSpace(anchor);
    const float degrees = kit::signedAngle(*location - c, lastPoint_ - c) * 180 / 3.1415925f;
    float rotation = owner->getRotation() + degrees;
    eng::log("%f", rotation);
    // Stored before the branches so that every outcome moves the reference on. Travel past a stop
    // is therefore not saved up: when the finger reverses, the knob follows at once.
    lastPoint_ = *location;
    if (!switch_) {
        owner->setRotation(owner->getRotation() + degrees);
        dispatcherEvent(TouchRoateteEnd);
        return;
    }
    if (rotation < 0) rotation = 0;
    if (rotation < endRotate_) {
        owner->setRotation(rotation);
        return;
    }
    // With an end of 180, a knob at 175 turned by 10 would reach 185; it is set to 180 and the end
    // is reported, again on each further push against the stop.
    owner->setRotation(endRotate_);
    dispatcherEvent(TouchRoateteEnd);
}
