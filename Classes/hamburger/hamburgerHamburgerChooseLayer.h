#pragma once
// The meat of the burger: beef, chicken or pork jump in one after another, the child picks one,
// and the ingredients step follows with it. Only the class registry names this step.
#include <string>

#include "common/BaseStepLayer.h"

class hamburgerHamburgerChooseLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(hamburgerHamburgerChooseLayer)
public:
    static inline const std::string sceneFile = "Hamburger/ChooseLayer.csb";
    static constexpr float entranceStagger = 0.65f;  // the last meat first, one more each time
    static constexpr float jumpSeconds = 1.04f;
    static constexpr float pickSeconds = 0.9f;
    static constexpr float finishDelay = 1.8f;
    static constexpr float pageTurnSeconds = 1.8f;
    static constexpr int pickedZOrder = 10;

    ENG_CREATE_FUNC(hamburgerHamburgerChooseLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override;

protected:
    hamburgerHamburgerChooseLayer() = default;

private:
    void jumpIn(eng::Node* meat, bool lastToArrive);
    static void setEventsOn(bool on);
};
