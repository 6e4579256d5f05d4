// The fries button overlay: nothing of the step above reaches it, and its two buttons, handed to
// it directly, ask to start over (yes only silences the effects) or open the more-games page.
#include "FriesPlay.h"
#include "RowName.h"
#include "audio/AudioEngine.h"
#include "common/MyDialog.h"
#include "common/SoundPlayer.h"
#include "french/frenchUILayer.h"
#include "ui/Button.h"

namespace french_test {
namespace {

// Finds the frenchUILayer among the children of a running step and hands it buttons through
// touchEnd, without a touch on the screen. What it did is then read from the dialog, the logged
// Java calls and the state of a looping effect.
class ButtonOverlayTest : public FriesTest {
protected:
    // Looks at direct children only and gives null when none is an overlay, so callers assert on
    // the result first.
    frenchUILayer* overlayOf(eng::Node* step) {
        for (eng::Node* child : step->getChildren())
            if (auto* overlay = dynamic_cast<frenchUILayer*>(child)) return overlay;
        return nullptr;
    }
    // The button is given just a name and joins no scene. create() returns it autoreleased, so it
    // should be used at once and not kept.
    static eng::ui::Button* button(const std::string& name) {
        eng::ui::Button* widget = eng::ui::Button::create();
        widget->setName(name);
        return widget;
    }
};

struct StepCase {
    const char* name;
    bool cutting;  // else the frying step
};
const StepCase kSteps[] = {
    {"Cutting", true},
    {"Frying", false},
};

class OverlayStepTest : public ButtonOverlayTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OverlayStepTest, EachStepCarriesOneThatShowsNothingAndTakesNoButton) {
    const bool cutting = GetParam().cutting;
    // The two steps have different layer types, and the conditional needs one common type, hence
    // the cast.
    eng::Node* step = cutting ? static_cast<eng::Node*>(openCutting()) : openFrying();
    frenchUILayer* overlay = overlayOf(step);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), frenchUILayer::overlayZOrder);
    EXPECT_EQ(overlay->studioLayer, nullptr);
    h::advance(3.0);
    ASSERT_TRUE(h::tap("btn_home"));  // the step's own button, routed by the step
    h::advance(1.0);
    ASSERT_NE(overlay->finger, nullptr);
    EXPECT_FALSE(overlay->finger->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Steps, OverlayStepTest, ::testing::ValuesIn(kSteps), RowName());

TEST_F(ButtonOverlayTest, ItsButtonsAskToStartOverOrOpenTheMoreGamesPage) {
    frenchUILayer* overlay = overlayOf(openFrying());
    ASSERT_NE(overlay, nullptr);
    h::advance(0.5);
    // A loop started by the test itself gives an id whose state can be asked for after each
    // answer.
    const int loop = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/fry.mp3");

    // A name the overlay does not know must do nothing, so the two calls together give one page
    // request and no dialog.
    overlay->touchEnd(button("btn_other"));
    overlay->touchEnd(button("btn_more_ui"));
    h::advance(0.5);
    EXPECT_FALSE(h::find("btn_yes"));
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.showMoreGame()"), 1);

    overlay->touchEnd(button("btn_home_ui"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap("btn_no"));
    h::advance(1.0);
    // "No" must leave the loop playing, which proves that asking alone does not silence anything.
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectState(static_cast<unsigned>(loop)), eng::SoundState::Playing);

    overlay->touchEnd(button("btn_home_ui"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(1.0);
    // None, not paused: the effect has been stopped for good.
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectState(static_cast<unsigned>(loop)), eng::SoundState::None);
    EXPECT_EQ(h::layerClass(), "frenchFriesStep2Layer");  // the step itself goes on
    EXPECT_FALSE(h::find("btn_yes"));
}

}  // namespace
}  // namespace french_test
