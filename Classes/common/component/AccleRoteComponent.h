#pragma once
// Turns the sideways tilt into a rotation of the node between a start and an end angle (degrees,
// clockwise positive), and reports reaching the end ("ACCLE_ROTE_END"), tipping back by the back
// threshold ("ACCLE_ROTE_BACK") and any other accepted reading ("ACCLE_ROTE_NULL").
#include <string>

#include "common/component/AccleComponent.h"

class AccleRoteComponent : public AccleComponent {
    DYN_DECLARE_CLASS(AccleRoteComponent)
public:
    static constexpr float UNSET_ROTATION = -10000000000.0f;

    AccleRoteComponent();

    virtual float getOriginalRote() const { return originalRote_; }
    virtual void setOriginalRote(float rotation) { originalRote_ = rotation; }
    virtual float getEndRote() const { return endRote_; }
    virtual void setEndRote(float rotation) { endRote_ = rotation; }
    virtual float getBackThreshold() const { return backThreshold_; }
    virtual void setBackThreshold(float threshold) { backThreshold_ = threshold; }
    virtual void dispatcherRote(float target);

    void dispatcherAccelEvent(eng::Acceleration* acceleration, eng::Event* event) override;
    const std::string& getState() const { return state_; }
    int getDirection() const { return direction_; }

protected:
    float originalRote_ = UNSET_ROTATION;
    float endRote_ = -55;
    float backThreshold_ = 5;
    int direction_ = 1;  // 1: the end lies at larger angles than the start
    std::string state_ = ACCLE_ROTE_BACK;
};
