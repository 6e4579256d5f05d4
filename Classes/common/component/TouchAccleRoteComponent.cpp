/*
 * Adds a tap component whose touch-end listener sets the final rotation directly and raises the
 * tilt's own end event, so listeners need not tell the two apart.
 */
#include "common/component/TouchAccleRoteComponent.h"

#include "common/Registration.h"
#include "common/component/TouchNodeComponent.h"

REGISTER_CLASS(TouchAccleRoteComponent);

bool TouchAccleRoteComponent::init() {
    if (!AccleRoteComponent::init()) return false;
    auto* tap = eng::create<TouchNodeComponent>();
    if (!tap) return false;
    tap->setSwallowTouches(false);
    addComponent(tap);
    tap->addListners(ComponentTouchEnd, [this](ZRComponent* raising, OperateListner*) {
        // Turned off first, so a second tap cannot raise the end again.
        raising->setEnabled(false);
        if (eng::Node* owner = getOwner()) owner->setRotation(endRote_);
        dispatcherEvent(ACCLE_ROTE_END);
        setEnabled(false);
    });
    return true;
}
