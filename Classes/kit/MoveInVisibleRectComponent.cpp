/*
 * Gives the inherited drag the visible screen rectangle as its target and makes it swallow
 * touches. The rectangle is read once, during init.
 */
#include "kit/MoveInVisibleRectComponent.h"

#include "common/Registration.h"
#include "common/component/ZRRect.h"

REGISTER_CLASS(MoveInVisibleRectComponent);

bool MoveInVisibleRectComponent::init() {
    if (!TouchMoveComponent::init()) return false;
    moveType_ = 1;
    eng::Director* director = eng::Director::getInstance();
    setTarget(ZRRect::create({director->getVisibleOrigin(), director->getVisibleSize()}));
    setSwallowTouches(true);
    return true;
}
