// Stock movements: where entrances start from each side, what each composition is made of and
// how long it lasts, exits that remove, delayed calls that die with their node, and title prompts.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "render/SpriteFrame.h"
#include "scene/Sprite.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

class ActionHelperTest : public ScreenTest {
protected:
    // 100 by 40, anchored in its middle, in a parent standing at the world origin.
    eng::Node* panel(eng::Node* parent = nullptr) { return addNode({100, 40}, {480, 320}, parent, "panel"); }
    // Gives null both when no action runs and when several do, so a caller's null check also
    // catches a helper that started one too many.
    static eng::Action* onlyAction(eng::Node* node) {
        auto actions = eng::Director::getInstance()->getActionManager()->getActionsOfTarget(node);
        return actions.size() == 1 ? actions.front() : nullptr;
    }
};

// The screen is 960 by 640 and the panel reaches 50 to each side and 20 up and down from its
// middle. Just outside therefore means x = 960 + 50 = 1010 on the right, -50 on the left, y = 640
// + 20 = 660 at the top and -20 at the bottom. The other coordinate is the target's. A side that
// is not known, such as 9, starts at the origin.
TEST_F(ActionHelperTest, EntrancesStartJustOutsideTheSideLevelWithTheTarget) {
    const struct {
        int side;
        eng::Vec2 start;
    } cases[] = {
        {ActionHelper::kShowFromTop, {300, 660}},
        {ActionHelper::kShowFromBottom, {300, -20}},
        {ActionHelper::kShowFromLeft, {-50, 200}},
        {ActionHelper::kShowFromRight, {1010, 200}},
        {9, {0, 0}},
    };
    for (const auto& c : cases) {
        eng::Node* node = panel();
        ActionHelper::showEaseElastic(node, {300, 200}, c.side, nullptr, 0.9f);
        EXPECT_EQ(node->getPosition(), c.start) << c.side;
        harness::advance(0.95);  // an action's first frame only starts its clock
        EXPECT_TRUE(node->getPosition().fuzzyEquals({300, 200}, 1e-3f)) << c.side;
        node->removeFromParent();
    }
}

// The side is found in world space and then turned into the parent's. With the parent at (100,
// 50), the right start is 1010 - 100 = 910 and the top start 660 - 50 = 610. The target is already
// in the parent's space, so its 300 or 200 is taken over unchanged.
TEST_F(ActionHelperTest, AParentsOffsetIsTakenIntoItsSpace) {
    eng::Node* parent = addNode({0, 0}, {100, 50});
    parent->setAnchorPoint({0, 0});
    eng::Node* node = panel(parent);
    ActionHelper::setStartPostion(node, {300, 200}, ActionHelper::kShowFromRight);
    EXPECT_EQ(node->getPosition(), eng::Vec2(910, 200));
    ActionHelper::setStartPostion(node, {300, 200}, ActionHelper::kShowFromTop);
    EXPECT_EQ(node->getPosition(), eng::Vec2(300, 610));
}

// The four helpers in the table share one signature and can be called through one pointer type.
// show takes the ease parameter as an extra argument, so it is checked separately below.
TEST_F(ActionHelperTest, EachEntranceMovesUnderItsOwnEase) {
    using Show = void (*)(eng::Node*, const eng::Vec2&, int, const ActionHelper::Callback&, float);
    const struct {
        const char* what;
        Show show;
        const char* ease;
        float parameter;
    } cases[] = {
        {"showEaseElastic", &ActionHelper::showEaseElastic, "EaseElasticOut", 1.0f},
        {"showBackInOut", &ActionHelper::showBackInOut, "EaseBackInOut", 0},
        {"showBackOut", &ActionHelper::showBackOut, "EaseBackOut", 0},
        {"showBouce", &ActionHelper::showBouce, "EaseBounceOut", 0},
    };
    for (const auto& c : cases) {
        eng::Node* node = panel();
        bool called = false;
        c.show(
            node, {300, 200}, ActionHelper::kShowFromLeft, [&] { called = true; }, 1.1f);
        auto* sequence = dynamic_cast<eng::Sequence*>(onlyAction(node));
        ASSERT_NE(sequence, nullptr) << c.what;
        // The eased move comes first and the callback is the second step, so it cannot run before
        // the node has arrived.
        ASSERT_EQ(sequence->getActions().size(), 2u) << c.what;
        auto* ease = dynamic_cast<eng::ActionEase*>(sequence->getActions()[0]);
        ASSERT_NE(ease, nullptr) << c.what;
        EXPECT_STREQ(ease->kind(), c.ease);
        EXPECT_FLOAT_EQ(ease->getParameter(), c.parameter) << c.what;
        EXPECT_FLOAT_EQ(ease->getInnerAction()->getDuration(), 1.1f) << c.what;
        EXPECT_STREQ(sequence->getActions()[1]->kind(), "CallFunc");
        // A little more than the 1.1 s of the move, since the first frame only starts the clock.
        harness::advance(1.2);
        EXPECT_TRUE(called) << c.what;
        node->removeFromParent();
    }
    eng::Node* node = panel();
    ActionHelper::show(node, {300, 200}, ActionHelper::kShowFromTop, nullptr, 1.0f, 0.8f);
    auto* sequence = dynamic_cast<eng::Sequence*>(onlyAction(node));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getActions().size(), 1u);  // no callback, no call step
    auto* ease = dynamic_cast<eng::ActionEase*>(sequence->getActions()[0]);
    EXPECT_STREQ(ease->kind(), "EaseElasticInOut");
    EXPECT_FLOAT_EQ(ease->getParameter(), 0.8f);
}

// Only kShowFromLeft uses the left corner; top and bottom fall to the right one, like
// kShowFromRight. Both coordinates start outside: half the panel's width beyond the side and half
// its height below the bottom.
TEST_F(ActionHelperTest, TheCurvedFlyInComesFromBelowABottomCorner) {
    const struct {
        int side;
        eng::Vec2 start;
    } cases[] = {{ActionHelper::kShowFromLeft, {-50, -20}},
                 {ActionHelper::kShowFromRight, {1010, -20}},
                 {ActionHelper::kShowFromTop, {1010, -20}},
                 {ActionHelper::kShowFromBottom, {1010, -20}}};
    for (const auto& c : cases) {
        eng::Node* node = panel();
        ActionHelper::showBezier(node, {300, 200}, c.side, nullptr, 1.25f);
        EXPECT_EQ(node->getPosition(), c.start) << c.side;
        auto* sequence = dynamic_cast<eng::Sequence*>(onlyAction(node));
        ASSERT_NE(sequence, nullptr);
        auto* curve = dynamic_cast<eng::BezierTo*>(sequence->getActions()[0]);
        ASSERT_NE(curve, nullptr);
        // Both control points are the same, halfway between start and target in x: (-50 + 300) / 2
        // = 125 from the left, (1010 + 300) / 2 = 655 from the right.
        eng::Vec2 control((c.start.x + 300) / 2, 350);
        EXPECT_EQ(curve->getConfig(), (eng::BezierConfig{{300, 200}, control, control})) << c.side;
        harness::advance(1.3);
        EXPECT_TRUE(node->getPosition().fuzzyEquals({300, 200}, 1e-3f));
        node->removeFromParent();
    }
    eng::Node* node = panel();
    // The target is the node's own position, so the helper has to take it before moving the node
    // to its start. Read afterwards, it would make the node end at (-50, -20), outside the screen.
    ActionHelper::showBezier(node, node->getPosition(), ActionHelper::kShowFromLeft);  // back to where it stands
    harness::advance(1.3);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({480, 320}, 1e-3f));
}

TEST_F(ActionHelperTest, AnExitThatRemovesHasTheNodeGoneWhenItsCallbackRuns) {
    eng::Node* node = panel();
    // inScene starts as true, so the last check fails unless the callback really ran and found the
    // panel gone.
    bool inScene = true, called = false;
    ActionHelper::hide(
        node, ActionHelper::kShowFromRight,
        [&] {
            called = true;
            inScene = harness::find("panel") != nullptr;
        },
        true, 0.8f);
    harness::advance(0.5);
    EXPECT_FALSE(called);
    harness::advance(0.4);
    EXPECT_TRUE(called);
    EXPECT_FALSE(inScene);
}

TEST_F(ActionHelperTest, ADelayedCallRunsOnceUnlessItsNodeGoesFirst) {
    int calls = 0;
    ActionHelper::delayFunc(0.5f, screen, [&] { ++calls; });
    harness::advance(0.4);
    EXPECT_EQ(calls, 0);
    harness::advance(0.2);
    EXPECT_EQ(calls, 1);
    eng::Node* doomed = panel();
    ActionHelper::delayFunc(0.5f, doomed, [&] { ++calls; });
    doomed->removeFromParent();
    harness::advance(1.0);
    EXPECT_EQ(calls, 1);
}

// The actions are only measured here, never run. Shake and rock scale with the step time passed
// in: 0.3 s is six times 0.05 and 1.44 s is eight times 0.18. The others in the first table take
// no arguments and have a fixed length.
TEST_F(ActionHelperTest, ReturnedCompositionsLastWhatTheyShould) {
    const struct {
        const char* what;
        eng::ActionInterval* action;
        float duration;
    } cases[] = {
        {"shake", ActionHelper::createShakeAction(3.7f, 0.05f), 0.3f},
        {"rock", ActionHelper::createRoteAction(10, 0.18f), 1.44f},
        {"nudge", ActionHelper::createMovePrompt(), 1.0f},
        {"double hop", ActionHelper::createJumpScale(), 0.8f},
        {"button squash", ActionHelper::getScaleBtnAction(), 0.58f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.action->getDuration(), c.duration, 1e-5) << c.what;
    const struct {
        const char* what;
        eng::ActionInterval* action;
        float cycle;
    } endless[] = {
        {"wiggle", ActionHelper::createRotePrompt(), 2.4f},      {"bob", ActionHelper::createUpDownPrompt(), 0.7f},
        {"pulse", ActionHelper::createScaleAction(), 1.6f},      {"hop", ActionHelper::createJumpForever(), 2.8f},
        {"wobble", ActionHelper::createRollScaleAction(), 0.6f},
    };
    // An endless action has no length of its own to compare, so the cycle it repeats is measured.
    for (const auto& c : endless) {
        auto* forever = dynamic_cast<eng::RepeatForever*>(c.action);
        ASSERT_NE(forever, nullptr) << c.what;
        EXPECT_NEAR(forever->getInnerAction()->getDuration(), c.cycle, 1e-5) << c.what;
    }
}

TEST_F(ActionHelperTest, AShakeEndsWhereItBeganAndASquashAtItsLastStep) {
    eng::Node* node = panel();
    node->runAction(ActionHelper::createShakeAction(3.7f, 0.05f));
    // Halfway through the 0.3 s of the shake the node must be off its place; 0.2 s later it has to
    // be back, or repeated shakes would make it drift.
    harness::advance(0.15);
    EXPECT_NE(node->getPosition(), eng::Vec2(480, 320));
    harness::advance(0.2);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({480, 320}, 1e-3f));
    node->runAction(ActionHelper::getScaleBtnAction());
    harness::advance(0.7);
    // The squash does not return to a scale of exactly 1 in x: its last step leaves 0.99, and
    // nothing resets it.
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.99f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
}

// Moves for 0.8 s, so by 0.9 s the finger stands at the end point and is hidden. By about 3.6 s
// the next round has begun: x below 150 shows that it went back to 100 and did not just reappear
// at 300.
TEST_F(ActionHelperTest, AFingerHintShowsMovesHidesAndComesBack) {
    eng::Node* finger = panel();
    ActionHelper::runMoveHideAction(finger, {100, 100}, {300, 100}, 0.8f);
    harness::frames(1);
    EXPECT_TRUE(finger->isVisible());
    harness::advance(0.9);
    EXPECT_FALSE(finger->isVisible());
    EXPECT_TRUE(finger->getPosition().fuzzyEquals({300, 100}, 1e-3f));
    harness::advance(2.7);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_LT(finger->getPositionX(), 150);
}

// This hint is hidden by its opacity alone and isVisible stays true throughout, so code that wants
// to know whether the finger can be seen must not rely on that flag.
TEST_F(ActionHelperTest, TheArchedHintFadesInstead) {
    eng::Node* finger = panel();
    ActionHelper::runBezierMoveHideAction(finger, {100, 100}, {300, 200}, 1.3f);
    harness::frames(1);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getOpacity(), 255);
    harness::advance(0.65);
    // Half of the 1.3 s has passed. On a straight line y would be about 150 here, so a value above
    // 200 can only come from the arch.
    EXPECT_GT(finger->getPositionY(), 200);  // the arch rises above both ends
    harness::advance(0.7);
    EXPECT_TRUE(finger->getPosition().fuzzyEquals({300, 200}, 1e-3f));
    EXPECT_EQ(finger->getOpacity(), 0);
    EXPECT_TRUE(finger->isVisible());
    harness::advance(2.7);
    EXPECT_EQ(finger->getOpacity(), 255);
    EXPECT_LT(finger->getPositionX(), 150);
}

TEST_F(ActionHelperTest, TheTurningAndTwoLegHintsLoopTheirCycles) {
    eng::Node* parent = addNode({200, 200}, {200, 200});
    parent->setAnchorPoint({0, 0});
    eng::Node* finger = panel(parent);
    // The first point is read as a world point, the two others as they are.
    ActionHelper::runMoveTwoHideAction(finger, {300, 300}, {50, 0}, {50, 50}, 0.5f);
    harness::frames(1);
    EXPECT_TRUE(finger->isVisible());
    // The parent's origin is at world (200, 200), so the world point (300, 300) becomes (100, 100)
    // in its space. Passing the first point in the parent's space would put the start in the wrong
    // place.
    EXPECT_TRUE(finger->getPosition().fuzzyEquals({100, 100}, 1e-3f));
    harness::advance(0.5);
    EXPECT_TRUE(finger->getPosition().fuzzyEquals({50, 0}, 1e-3f));
    // Each leg takes 0.5 s, so just after 1 s the second is done and the finger is hidden at its
    // end.
    harness::advance(0.55);
    EXPECT_TRUE(finger->getPosition().fuzzyEquals({50, 50}, 1e-3f));
    EXPECT_FALSE(finger->isVisible());

    eng::Node* dial = panel();
    // The helper starts from 0 whatever the rotation was before, so the 45 set here must be gone
    // after one frame.
    dial->setRotation(45);
    ActionHelper::runRoteHideAction(dial, 30, 0.4f);
    harness::frames(1);
    EXPECT_FLOAT_EQ(dial->getRotation(), 0);
    EXPECT_TRUE(dial->isVisible());
    harness::advance(0.4);
    EXPECT_NEAR(dial->getRotation(), 30, 1e-3);
    // The dial is back at 0 within a tenth of a second and then turns to 30 a second time. Only
    // after that second turn is it hidden, and the pause before the next round begins.
    harness::advance(0.1);
    EXPECT_NEAR(dial->getRotation(), 0, 1e-3);
    harness::advance(0.45);
    EXPECT_NEAR(dial->getRotation(), 30, 1e-3);
    EXPECT_FALSE(dial->isVisible());
    harness::advance(2.7);
    EXPECT_TRUE(dial->isVisible());
}

TEST_F(ActionHelperTest, ATitleBobsUntilTheFirstTouchSendsItOut) {
    eng::Node* title = panel();
    title->setName("title");
    auto* screen = make<TouchNodeComponent>();
    // The screen component lies below the title and lets touches pass. It is there to show that
    // the title's own listener does not keep the touch to itself.
    screen->setSwallowTouches(false);
    eng::Node* backdrop = addNode({960, 640}, {480, 320});
    backdrop->setLocalZOrder(-1);
    backdrop->addComponent(screen);
    EventRecord screenHeard;
    screenHeard.listen(screen, {ComponentTouchBegan});
    ActionHelper::showTitle(title, ActionHelper::kShowFromLeft);
    EXPECT_TRUE(title->isVisible());
    harness::advance(1.2);
    EXPECT_TRUE(title->getPosition().fuzzyEquals({480, 320}, 1e-3f));
    // The waiting and bobbing runs under this tag, which is how it can be found and stopped on its
    // own.
    ASSERT_NE(title->getActionByTag(ActionHelper::titleActionTag), nullptr);
    harness::advance(5.3);  // resting 5 s, then bobbing
    EXPECT_FALSE(title->getPosition().fuzzyEquals({480, 320}, 1e-3f));
    // The title covers x 430 to 530 and y 300 to 340, so this tap is well away from it: a touch
    // anywhere sends it out.
    harness::tap(eng::Vec2(50, 50));
    EXPECT_EQ(screenHeard.heard.size(), 1u);  // the touch went on to the screen
    // The bobbing has to stop before the exit, as two movements would otherwise both set the
    // title's position.
    EXPECT_EQ(title->getActionByTag(ActionHelper::titleActionTag), nullptr);
    harness::advance(0.9);
    // The exit also removes the title from the scene, so a pointer kept to it must not be used
    // after this.
    EXPECT_EQ(harness::find("title"), nullptr);
}

TEST_F(ActionHelperTest, TheSwingingEntranceEndsUprightWhereItWas) {
    eng::Node* node = panel();
    bool called = false;
    ActionHelper::showRote(
        node, node->getPosition(), ActionHelper::kShowFromRight, [&] { called = true; }, 1.0f);
    // For the swing the anchor moves to the middle of the bottom edge, so the panel turns about
    // its foot.
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0));
    harness::advance(1.3);
    EXPECT_TRUE(called);
    // The anchor is put back at the end and the position with it. The foot lies 20 below the
    // middle of a panel 40 high, so restoring the anchor alone would leave the panel 20 off its
    // place.
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(node->getPosition(), eng::Vec2(480, 320));
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
}

TEST_F(ActionHelperTest, ACrossFadeTakesTheNewPictureUnlessItIsAlreadyShown) {
    eng::Sprite* plate = eng::Sprite::create(picture("plate.png", 40, 30));
    screen->addChild(plate);
    eng::Sprite* badge = eng::Sprite::create(picture("badge.png", 10, 10));
    plate->addChild(badge);
    eng::Sprite* same = eng::Sprite::createWithSpriteFrame(plate->getSpriteFrame());
    ActionHelper::changeFade(plate, same);
    EXPECT_EQ(plate->getOpacity(), 255);
    EXPECT_EQ(plate->getChildren().size(), 1u);  // only its badge: nothing was changed
    ActionHelper::changeFade(nullptr, same);
    ActionHelper::changeFade(plate, nullptr);

    eng::Sprite* full = eng::Sprite::create(picture("plate_full.png", 50, 30));
    eng::RefPtr<eng::SpriteFrame> fullFrame(full->getSpriteFrame());  // the new look goes when the fade ends
    ActionHelper::changeFade(plate, full);
    EXPECT_EQ(plate->getOpacity(), 0);
    ASSERT_EQ(plate->getChildren().size(), 2u);  // the old look fading out, the new one fading in
    EXPECT_EQ(full->getParent(), plate);
    harness::advance(0.6);
    EXPECT_TRUE(plate->isFrameDisplayed(fullFrame.get()));
    EXPECT_TRUE(plate->getChildren().empty());
    EXPECT_EQ(plate->getOpacity(), 255);
}

}  // namespace
