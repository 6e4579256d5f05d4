#pragma once
// A layer that takes every touch at its place in the scene graph, so nothing drawn below it
// gets one while it is up.
#include "eng.h"

class ShieldLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(ShieldLayer)
    bool init() override;
    ~ShieldLayer() override;

protected:
    ShieldLayer() = default;

private:
    eng::EventListenerTouchOneByOne* touchListener = nullptr;  // retained
};
