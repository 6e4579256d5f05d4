#pragma once
// Bun cutting: the two bun pieces fly in, the knife slides in, the child drags it onto the bun
// and pushes it along the blinking line; then the second piece takes its pose, the knife leaves,
// the fried patty drops in and the decoration follows at once.
#include <string>

#include "common/BaseStepLayer.h"
#include "hamburger/hamburgerCutComponent.h"

class hamburgerCutHamburger : public BaseStepLayer {
    DYN_DECLARE_CLASS(hamburgerCutHamburger)
public:
    static inline const std::string sceneFile = "Hamburger/CutHamburger.csb";
    static inline const std::string nextStep = "hamburgerHamburgerDecorationLayer";
    static constexpr float knifeDelay = 0.7f;
    static constexpr float blinkSeconds = 0.5f;
    static constexpr float bunPoseSeconds = 1.3f;
    static constexpr float knifeLeavesAfter = 0.6f;
    static constexpr float pattyDelay = 1.0f;
    static constexpr float pattyDrop = 1.1f;

    ENG_CREATE_FUNC(hamburgerCutHamburger)
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void showKnife();
    void cutallEnd(ZRComponent* component, OperateListner* listener);

protected:
    hamburgerCutHamburger() = default;

private:
    void setUpCut(const std::vector<eng::Vec2>& cutPoints);
    static void openDecoration();
};
