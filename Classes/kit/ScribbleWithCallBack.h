#pragma once
// The kit's callback canvas: optionally, a stroke may only start inside the canvas.
#include "kit/PhaseScribbleNode.h"

class ScribbleWithCallBack : public PhaseScribbleNode {
public:
    static ScribbleWithCallBack* create(eng::Size size);
    ScribbleWithCallBack() = default;  // public for the create pattern

    bool init(eng::Size size) override { return PhaseScribbleNode::init(size); }
    virtual bool getIsEnableContain() const { return contain_; }
    virtual void setIsEnableContain(bool contain) { contain_ = contain; }

protected:
    bool mayStart(eng::Touch* touch) const override;

private:
    bool contain_ = false;
};
