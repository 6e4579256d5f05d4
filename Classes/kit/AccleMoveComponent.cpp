/*
 * Sets the owner's x to its start plus the tilt times magnification_, keeping the starting y.
 */
#include "kit/AccleMoveComponent.h"

#include "common/Registration.h"

REGISTER_CLASS(AccleMoveComponent);

void AccleMoveComponent::dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event*) {
    eng::Node* owner = getOwner();
    if (!isEnabled() || !owner) return;
    // (0, 0) stands for no start yet. At the default 200, a tilt of 0.5 shifts x by 100.
    if (startPosition_ == eng::Vec2::ZERO) startPosition_ = owner->getPosition();
    owner->setPosition(startPosition_.x + magnification_ * static_cast<float>(acceleration->x), startPosition_.y);
}
