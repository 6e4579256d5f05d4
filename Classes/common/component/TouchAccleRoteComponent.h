#pragma once
// A tilt rotation with a shortcut: a tap that ends on the node tips it to the end at once,
// raises "ACCLE_ROTE_END" and ends the tilt for good.
#include "common/component/AccleRoteComponent.h"

class TouchAccleRoteComponent : public AccleRoteComponent {
    DYN_DECLARE_CLASS(TouchAccleRoteComponent)
public:
    bool init() override;
};
