// Bun cutting played like a child: the pieces and the knife come in, the line blinks from the
// knife's arrival until the cut, then the second piece takes its pose, the knife leaves, the
// chosen meat's patty drops in and the decoration follows at once.
#include "BurgerTest.h"
#include "hamburger/hamburgerCutHamburger.h"
#include "hamburger/hamburgerHamburgerFoodData.h"

namespace burger_test {
namespace {

using script::BurgerScript;

class BunCuttingTest : public BurgerTest {
protected:
    // Cuts the path down to the part from "Hamburger/PNG/" on, so that the expected text does not
    // depend on where the resources lie. A missing node, a node that is not a sprite and a sprite
    // without a texture all give an empty string; a path without that folder comes back whole.
    static std::string pictureOf(const std::string& name) {
        auto* sprite = dynamic_cast<eng::Sprite*>(h::find(name));
        if (!sprite || !sprite->getTexture()) return "";
        const std::string path = sprite->getTexture()->getPath();
        const size_t at = path.find("Hamburger/PNG/");
        return at == std::string::npos ? path : path.substr(at);
    }
};

TEST_F(BunCuttingTest, TheCutBringsTheBunPoseThePattyAndTheDecoration) {
    // The flavor is static state, set before the step opens. The other test sets none and expects
    // beef.
    hamburgerHamburgerFoodData::setFlavor("chicken");
    open<hamburgerCutHamburger>();
    EXPECT_FALSE(shown("knife"));
    h::advance(0.3);
    EXPECT_TRUE(shown("food0"));
    EXPECT_TRUE(shown("food1"));
    // The 0.3 s already spent is taken off, so the knife is checked at exactly cutEntrance after
    // the opening.
    h::advance(BurgerScript::cutEntrance - 0.3);
    EXPECT_TRUE(shown("knife"));
    ASSERT_TRUE(shown("line")) << "the line blinks from the knife's arrival, before it is on the bun";
    const eng::Node* line = h::find("line");
    // Twelve samples 0.1 s apart cover 1.2 s of blinking. A line that stayed lit would leave
    // seenOff at 0, and one that stayed dark would leave seenOn at 0.
    int seenOn = 0, seenOff = 0;
    for (int i = 0; i < 12; ++i) {
        h::advance(0.1);
        (line->getOpacity() == 255 ? seenOn : seenOff) += 1;
    }
    EXPECT_GT(seenOn, 0);
    EXPECT_GT(seenOff, 0);
    const eng::Vec2 bunBefore = h::find("food1")->getPosition();
    const size_t mark = h::soundMark();
    // Bringing the knife onto the bun does not cut yet, so the line must still show; the push is
    // what plays the sounds and ends the blinking.
    ASSERT_TRUE(child.knifeOntoBun());
    EXPECT_TRUE(shown("line"));
    ASSERT_TRUE(child.pushKnife(420));
    EXPECT_EQ(countSince(mark, "sound/cut.mp3"), 1);
    EXPECT_EQ(countSince(mark, "sound/general/draw_success.mp3"), 1);
    EXPECT_FALSE(shown("line")) << "the blinking stops with the cut";
    h::advance(1.4);
    eng::Node* top = h::find("food1");
    EXPECT_EQ(top->getPosition(), eng::Vec2(610, 440)) << "food1 in its pose of \"cut1\"";
    EXPECT_NE(top->getPosition(), bunBefore);
    EXPECT_FLOAT_EQ(top->getRotation(), 15);
    EXPECT_EQ(h::find("knife"), nullptr) << "the knife has left and is removed";
    EXPECT_TRUE(shown("meat"));
    EXPECT_EQ(pictureOf("meat"), "Hamburger/PNG/hamburger_6/patty_chicken.png");
    // The count is taken before the remaining wait, so a larger one afterwards proves that the
    // step changed the scene by itself, without another touch.
    const size_t changes = h::sceneChanges().size();
    h::advance(BurgerScript::cutToDecoration - 1.4);
    ASSERT_GT(h::sceneChanges().size(), changes);
    EXPECT_EQ(h::sceneChanges().back().layerClass, hamburgerCutHamburger::nextStep);
    EXPECT_EQ(h::sceneChanges().back().transition, "") << "no transition";
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr) << "no curtain";
}

TEST_F(BunCuttingTest, ThePattyIsBeefWithoutAChoiceAndTheKnifeBesideTheBunGoesBack) {
    open<hamburgerCutHamburger>();
    h::advance(BurgerScript::cutEntrance);
    eng::Node* knife = h::find("knife");
    const eng::Vec2 start = knife->getPosition();
    h::press(h::centreOf(knife));
    // The knife moves only 8 points down, which is not enough to reach the bun. The half second
    // after the release gives it time to return to its start.
    h::move(h::centreOf(knife) + eng::Vec2(0, -8));
    h::advance(0.1);
    h::release();
    h::advance(0.5);
    EXPECT_EQ(knife->getPosition(), start) << "dropped beside the bun it goes back";
    ASSERT_TRUE(child.knifeOntoBun());
    ASSERT_TRUE(child.pushKnife(420));
    h::advance(1.2);
    EXPECT_EQ(pictureOf("meat"), "Hamburger/PNG/hamburger_6/patty_beef.png");
}

}  // namespace
}  // namespace burger_test
