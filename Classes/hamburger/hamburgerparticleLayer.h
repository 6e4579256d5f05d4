#pragma once
// The celebration laid over a finished hamburger step just before the game moves on: a
// full-screen scene file with a particle effect and its sound. The step keeps its own timing.
#include <string>

#include "common/BaseStepLayer.h"

class hamburgerparticleLayer : public BaseStepLayer {
public:
    static inline const std::string sceneFile = "hamburger/particleLayer.csb";

    ENG_CREATE_FUNC(hamburgerparticleLayer)
    bool init() override;
    void touchEnd(eng::ui::Widget*) override {}

protected:
    hamburgerparticleLayer() = default;
};
