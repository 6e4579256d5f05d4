#pragma once
// The hamburger module's callback canvas: a stroke may start wherever the listener hears a touch.
#include "kit/PhaseScribbleNode.h"

class hamburgerScribbleWithCallBack : public PhaseScribbleNode {
public:
    static hamburgerScribbleWithCallBack* create(eng::Size size);
    hamburgerScribbleWithCallBack() = default;

    bool init(eng::Size size) override { return PhaseScribbleNode::init(size); }
};
