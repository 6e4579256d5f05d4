/*
 * Hangs an acceleration listener on the anchor node and filters its readings before calling the
 * callback. Subclasses replace dispatcherAccelEvent to act on the readings that pass.
 */
#include "common/component/AccleComponent.h"

#include <cmath>

#include "common/Registration.h"
#include "common/component/ComponentAnchorNode.h"

REGISTER_CLASS(AccleComponent);

eng::EventListener* AccleComponent::createLis() {
    auto* listener = eng::EventListenerAcceleration::create([this](eng::Acceleration* acceleration, eng::Event* event) {
        KeepAlive keep(this);
        accelEvent(acceleration, event);
    });
    if (!listener) return nullptr;
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, getAnchorNode());
    return listener;
}

void AccleComponent::accelEvent(eng::Acceleration* acceleration, eng::Event* event) {
    eng::Vec3 reading{static_cast<float>(acceleration->x), static_cast<float>(acceleration->y),
                      static_cast<float>(acceleration->z)};
    // All three axes must pass together. With the default interval (0.025, 0, 0), x going from
    // 0.10 to 0.12 is refused, while 0.10 to 0.14 passes if z changed too.
    eng::Vec3 d{lastAcceleration_.x - reading.x, lastAcceleration_.y - reading.y, lastAcceleration_.z - reading.z};
    // z must change at all: a device lying still repeats its last reading exactly.
    bool passes = std::fabs(d.x) >= changeInterval_.x && std::fabs(d.y) >= changeInterval_.y &&
                  std::fabs(d.z) > changeInterval_.z;
    if (!passes) return;
    // Stored just for accepted readings, so a slow tilt adds up against the same base until it is
    // large enough.
    lastAcceleration_ = reading;
    dispatcherAccelEvent(acceleration, event);
}

void AccleComponent::dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event) {
    if (accleCallBack_) accleCallBack_();
}
