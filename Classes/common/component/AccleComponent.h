#pragma once
// Receives the device's tilt through the engine's acceleration listener and passes on only
// readings that changed enough from the last one let through.
#include <functional>

#include "common/component/ZRComponent.h"

class AccleComponent : public ZRComponent {
    DYN_DECLARE_CLASS(AccleComponent)
public:
    using AccleCallBack = std::function<void()>;

    virtual float getMagnification() const { return magnification_; }
    virtual void setMagnification(float magnification) { magnification_ = magnification; }
    virtual eng::Vec3 getChangeInterval() const { return changeInterval_; }
    virtual void setChangeInterval(const eng::Vec3& interval) { changeInterval_ = interval; }
    virtual void accelEvent(eng::Acceleration* acceleration, eng::Event* event);
    virtual void dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event);

    eng::EventListener* createLis() override;
    void setAccleCallBack(const AccleCallBack& callback) { accleCallBack_ = callback; }
    eng::Vec3 getLastAcceleration() const { return lastAcceleration_; }

protected:
    float magnification_ = 1.0f;  // degrees (or points) per unit of acceleration
    eng::Vec3 changeInterval_{0.025f, 0, 0};
    eng::Vec3 lastAcceleration_;
    AccleCallBack accleCallBack_;
};
