#pragma once
// The fries steps' button overlay, added above each step's scene. It loads no scene file, so no
// button reaches it; it only knows what its two buttons would do: "btn_home_ui" asks whether to
// start over (yes only silences the sound effects), "btn_more_ui" opens the more-games page.
#include <string>

#include "common/BaseStepLayer.h"

class frenchUILayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(frenchUILayer)
public:
    static constexpr int overlayZOrder = 30;
    static inline const std::string homeButton = "btn_home_ui";
    static inline const std::string moreButton = "btn_more_ui";
    static inline const std::string startOverText = "Are you sure you want to start over?";

    ENG_CREATE_FUNC(frenchUILayer)
    void touchEnd(eng::ui::Widget* widget) override;
    void returnHome();

protected:
    frenchUILayer() = default;
};
