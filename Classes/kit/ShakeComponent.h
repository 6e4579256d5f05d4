#pragma once
// A shake of the device, or one tap on the node, raises "shakeStart"; a calm reading raises
// "shakeStop". A tap stands for the whole shaking and ends the component's work.
#include <string>

#include "common/component/AccleComponent.h"

class ShakeComponent : public AccleComponent {
    DYN_DECLARE_CLASS(ShakeComponent)
public:
    static const std::string shakeStart;
    static const std::string shakeStop;
    static constexpr float SHAKE_DISTANCE = 0.6f;  // squared change from the reference reading

    ShakeComponent() { changeInterval_ = {0, 0, 0}; }
    bool init() override;
    void dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event) override;

protected:
    // The names its events go out under; the module copies have their own.
    virtual const std::string& startKey() const { return shakeStart; }
    virtual const std::string& stopKey() const { return shakeStop; }

private:
    eng::Vec3 reference_;
    bool first_ = true;
};
