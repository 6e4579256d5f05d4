#pragma once
// The dialog that asks the player to rate the game: five stars pop in one after another, and OK
// opens the platform's rating page. Otherwise a dialog like any other: its scene file, its "in"
// and "out", the back key and the answer (0 for OK, 1 for close or back).
#include <string>

#include "common/MyDialog.h"

class meadowRateusLayer : public MyDialog {
    DYN_DECLARE_CLASS(meadowRateusLayer)
public:
    // The game's rate-us scene; a dialog built by name has no file and is not made.
    static constexpr const char* sceneFile = "popLayer/pop_rateus.csb";
    static constexpr int starCount = 5;
    static constexpr float firstStarDelay = 0.7f;
    static constexpr float starInterval = 0.3f;
    static constexpr float starPopTime = 0.45f;

    static meadowRateusLayer* create(const std::string& file);
    using MyDialog::init;
    bool init() override;
    void clickBtn(eng::ui::Widget* widget) override;

protected:
    meadowRateusLayer() = default;
};
