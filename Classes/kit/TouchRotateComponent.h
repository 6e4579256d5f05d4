#pragma once
// A knob turned around its anchor by the finger. In switch mode it turns only between 0 and its
// end rotation and reports reaching the end; otherwise every turn is reported.
#include <string>

#include "common/component/TouchNodeComponent.h"

class TouchRotateComponent : public TouchNodeComponent {
    DYN_DECLARE_CLASS(TouchRotateComponent)
public:
    static const std::string TouchRoateteEnd;

    bool init() override;
    virtual float getEndRotate() const { return endRotate_; }
    virtual void setEndRotate(float degrees) { endRotate_ = degrees; }
    virtual bool getIsSwitch() const { return switch_; }
    virtual void setIsSwitch(bool on) { switch_ = on; }
    void rotateTime(ZRComponent* component, OperateListner* listener);

private:
    float endRotate_ = 180;
    bool switch_ = false;
    eng::Vec2 lastPoint_;
};
