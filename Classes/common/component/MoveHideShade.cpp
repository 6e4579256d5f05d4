/*
 * Two listeners registered in init swap the look of the node whose component raised the event: a
 * drag step hides the node's own picture, and a cancelled drag brings it back.
 */
#include "common/component/MoveHideShade.h"

#include "common/Registration.h"

REGISTER_CLASS(MoveHideShade);

bool MoveHideShade::init() {
    if (!TouchMoveComponent::init()) return false;
    addListners(ComponentTouchMove, [](ZRComponent* raising, OperateListner*) {
        eng::Node* node = raising->getOwner();
        if (!node) return;
        eng::Node* moving = node->getChildByName(MOVING);
        if (!moving && !node->getChildByName(NO_SHADE)) return;
        // Cascading goes off first, since otherwise the node's zero opacity would also blank the
        // child that has to stay visible.
        node->setCascadeOpacityEnabled(false);
        node->setOpacity(0);
        if (moving) moving->setOpacity(255);
    });
    addListners(ComponentTouchCancle, [](ZRComponent* raising, OperateListner*) {
        eng::Node* node = raising->getOwner();
        if (!node) return;
        if (node->getChildByName(NO_SHADE)) {
            node->setCascadeOpacityEnabled(false);
            node->runAction(eng::FadeTo::create(0.15f, 255));
        }
        if (eng::Node* moving = node->getChildByName(MOVING)) {
            moving->setOpacity(0);
            node->setOpacity(255);
        }
    });
    return true;
}
