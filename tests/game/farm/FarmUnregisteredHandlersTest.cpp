// The farm's two handlers that no component calls, called directly: a move over a plot starts the
// care step, any other move puts the tool's parts back and pauses what runs on its plots.
#include "FarmPlay.h"
#include "farm/meadowToothTool.h"

using namespace farm_test;

namespace {

class FarmUnregisteredHandlersTest : public FarmTest {
protected:
    // Choosing the button comes first, so the tool is out before it is looked up. Null when the
    // node or its component is missing, which the tests assert on.
    meadowToothTool* shovel() {
        choose("btn_shovel");
        eng::Node* node = h::find("shovel");
        return node ? dynamic_cast<meadowToothTool*>(node->getComponent("meadowToothTool")) : nullptr;
    }
};

TEST_F(FarmUnregisteredHandlersTest, AMoveOverAPlotStartsItsCareStep) {
    open();
    meadowToothTool* tool = shovel();
    ASSERT_TRUE(tool);
    eng::Node* owner = tool->getOwner();
    eng::Node* state = stateOf(0);
    ASSERT_TRUE(state);
    // Tool and plot may have different parents, so the state node's anchor goes through world
    // space into the space of the tool's parent.
    owner->setPosition(owner->getParent()->convertToNodeSpace(state->convertToWorldSpaceAR({})));
    // Checks the setup: the tool must already be over plot 0, or the handler would take its other
    // branch.
    ASSERT_EQ(tool->getMoveTarget(), 0);
    const size_t mark = h::soundMark();
    farm->touchMove(tool, nullptr);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/button_setting_out.mp3"), 1) << "digging starts";
    // The tool is switched off as soon as the digging starts, before kDig has passed.
    EXPECT_FALSE(tool->isEnabled());
    h::advance(kDig);
    EXPECT_EQ(stateName(0), "seedbag0") << "dug, as after a drop";
}

TEST_F(FarmUnregisteredHandlersTest, AMoveElsewherePutsThePartsBackAndPausesThePlots) {
    open();
    meadowToothTool* tool = shovel();
    ASSERT_TRUE(tool);
    eng::Node* owner = tool->getOwner();
    // The point (5, 5) in the screen's corner lies on no plot, hence the -1 below.
    owner->setPosition(owner->getParent()->convertToNodeSpace({5, 5}));
    ASSERT_EQ(tool->getMoveTarget(), -1);
    eng::Node* part = owner->getChildByName(meadowToothTool::operateNodeName);
    ASSERT_TRUE(part);
    const eng::Vec2 rest = part->getPosition();
    // Shifted and turned away from its rest pose, so that a handler that does nothing would fail
    // the checks below.
    part->setPosition(rest + eng::Vec2{40, 40});
    part->setRotation(30);
    if (eng::Node* particle = owner->getChildByName("particle")) particle->setVisible(true);
    eng::Node* state = stateOf(3);
    // A full turn in 10 s is 36 degrees a second, so an action left running would show clearly
    // after the one second waited below.
    state->runAction(eng::RotateBy::create(10, 360));

    farm->touchMove(tool, nullptr);
    EXPECT_EQ(part->getPosition(), rest);
    EXPECT_EQ(part->getRotation(), 0);
    if (eng::Node* particle = owner->getChildByName("particle")) {
        EXPECT_FALSE(particle->isVisible());
    }
    const float angle = state->getRotation();
    h::advance(1.0);
    EXPECT_EQ(state->getRotation(), angle) << "the plots' actions are paused";
}

}  // namespace
