/*
 * Compares each acceleration reading with a stored reference and raises the start or the stop
 * event by how far they differ. A touch component added in init() raises the same start event on a
 * tap and then disables both itself and this component, after which readings are ignored.
 */
#include "kit/ShakeComponent.h"

#include "common/Registration.h"
#include "common/component/TouchNodeComponent.h"

REGISTER_CLASS(ShakeComponent);

const std::string ShakeComponent::shakeStart = "shakeStart";
const std::string ShakeComponent::shakeStop = "shakeStop";

bool ShakeComponent::init() {
    if (!AccleComponent::init()) return false;
    auto* tap = eng::create<TouchNodeComponent>();
    if (!tap) return false;
    tap->addListners(ComponentTouchEnd, [this](ZRComponent* component, OperateListner*) {
        // Holds the component through the event, whose handler may drop it, because setEnabled()
        // still runs on it afterwards.
        KeepAlive keep(this);
        component->setEnabled(false);
        dispatcherEventWithData(startKey(), reference_);
        setEnabled(false);
    });
    tap->setSwallowTouches(false);
    addComponent(tap);
    return true;
}

void ShakeComponent::dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event*) {
    if (!isEnabled() || !getOwner()) return;
    const eng::Vec3 a{static_cast<float>(acceleration->x), static_cast<float>(acceleration->y),
                      static_cast<float>(acceleration->z)};
    // The first reading only sets the reference and raises no event.
    if (first_) {
        reference_ = a;
        first_ = false;
        return;
    }
    const float dx = a.x - reference_.x, dy = a.y - reference_.y, dz = a.z - reference_.z;
    // Left squared, as the limit is: changes of 0.5, 0.5 and 0.4 give 0.66, which is over 0.6. The
    // reference moves only on a shake, so slow changes add up against it.
    const float d = dx * dx + dy * dy + dz * dz;
    if (d > SHAKE_DISTANCE) {
        eng::log("distance == %f", d);
        reference_ = a;
        dispatcherEventWithData(startKey(), a);
    } else {
        dispatcherEvent(stopKey());
    }
}
