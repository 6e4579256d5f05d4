// The framework's stock compositions, read back from the actions themselves: the press squash,
// the corner buttons' slide-in, the next button's pulse, and the loading-bar actions.
#include "GameTest.h"
#include "common/BaseStepLayer.h"
#include "common/LoadingTo.h"
#include "common/StudioLayer.h"
#include "eng.h"
#include "time/CompositeActions.h"
#include "time/EaseActions.h"
#include "time/InstantActions.h"
#include "time/MoveActions.h"
#include "time/RepeatActions.h"
#include "time/TransformActions.h"
#include "ui/LoadingBar.h"

namespace {

// Checks animations by taking the action objects apart and comparing durations and end values,
// with frames run only where timing or movement matters. The cast helper here reports a wrong type
// together with the action's kind and returns null, so a test can unwrap nested sequences, repeats
// and eases step by step. The squash and the loading-bar maths are tested on objects outside any
// scene; the corner and next buttons need a running scene, because their actions start once the
// screen has entered it.
template <class T>
T* as(eng::Action* action) {
    T* typed = dynamic_cast<T*>(action);
    EXPECT_NE(typed, nullptr) << (action ? action->kind() : "no action");
    return typed;
}

using eng::harness::frames;

using CompositionTest = GameTest;

TEST_F(CompositionTest, PressSquashSteps) {
    // No scene owns the layer or the button, so the RefPtrs keep both alive until the test ends.
    eng::RefPtr<StudioLayer> layer(dynamic_cast<StudioLayer*>(DynObject::createDynObject("StudioLayer")));
    eng::RefPtr<eng::Node> button(eng::Node::create());
    layer->clickAction(button.get());
    auto* squash = as<eng::Sequence>(button->getActionByTag(StudioLayer::pressActionTag));
    ASSERT_NE(squash, nullptr);
    struct Step {
        float duration, x, y;
    };
    // The first step takes no time and sets the scale to 1, so a press in the middle of a wobble
    // starts from full size. After that y and x are squashed in turn, less each time, until the
    // last step restores 1 and 1. The durations add up to 0.696 s.
    const Step steps[] = {{0, 1, 1},          {0.156f, 1, 0.8f},  {0.132f, 0.8f, 1}, {0.12f, 1, 0.86f},
                          {0.108f, 0.88f, 1}, {0.096f, 1, 0.89f}, {0.084f, 1, 1}};
    ASSERT_EQ(squash->getActions().size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        auto* scale = as<eng::ScaleTo>(squash->getActions()[i]);
        ASSERT_NE(scale, nullptr);
        EXPECT_FLOAT_EQ(scale->getDuration(), steps[i].duration) << i;
        EXPECT_FLOAT_EQ(scale->getEndScaleX(), steps[i].x) << i;
        EXPECT_FLOAT_EQ(scale->getEndScaleY(), steps[i].y) << i;
    }
    EXPECT_NEAR(squash->getDuration(), 0.696f, 1e-5);

    layer->clickAction(button.get());  // a second press restarts the wobble: still one squash
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    layer->setClickAction(kClickActionNone);
    // The squash from the earlier press is still attached and would be counted, so it is cleared
    // before checking that the "none" setting adds nothing.
    button->stopAllActions();
    layer->clickAction(button.get());
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    // No frame runs in this test, so the autorelease pool is emptied by hand, while the RefPtrs
    // still hold the layer and the button.
    eng::AutoreleasePool::drain();
}

// A screen whose scene file holds corner buttons and a next button, built in code.
class CornerScreen : public BaseStepLayer {
public:
    ENG_CREATE_FUNC(CornerScreen)
    bool init() override {
        if (!BaseStepLayer::init()) return false;
        // The layer and its buttons are built inside init, so they exist before the scene runs and
        // the entry animations look them up by name.
        studioLayer = dynamic_cast<StudioLayer*>(DynObject::createDynObject("StudioLayer"));
        addChild(studioLayer);
        for (auto [name, x] : {std::pair{"btn_home", 900.0f},
                               {"btn_more", 60.0f},
                               {"btn_map", 100.0f},
                               {"btn_next", 800.0f},
                               {"btn_next_light", 800.0f}}) {
            eng::Node* node = eng::Node::create();
            node->setName(name);
            node->setContentSize({80, 80});
            node->setAnchorPoint({0.5f, 0.5f});
            node->setPosition(x, 560);
            studioLayer->addChild(node);
        }
        // A scale other than 1 shows that the pulse grows from the button's own size: 0.9 leads to
        // 1.0, where a fixed base of 1 would give 1.1.
        studioLayer->getNodeByName("btn_next")->setScale(0.9f);
        // The order sets the turns. "btn_more" stands second but gets no slide and uses up no
        // turn, so "btn_map", listed third, waits 0.15 s and not 0.3 s.
        cornerBtns = {"btn_home", "btn_more", "btn_map"};
        return true;
    }
};

TEST_F(CompositionTest, CornerButtonsSlideInFromTheNearerSide) {
    eng::Scene* scene = eng::Scene::create();
    CornerScreen* screen = CornerScreen::create();
    scene->addChild(screen);
    eng::Director::getInstance()->runWithScene(scene);
    // One frame lets the screen enter and queue the waits; their callbacks have not run yet. A
    // second frame here would already start the home button and spoil the checks on the waiting
    // sequences.
    frames(1);
    eng::Node* home = screen->studioLayer->getNodeByName("btn_home");
    eng::Node* map = screen->studioLayer->getNodeByName("btn_map");
    eng::Node* more = screen->studioLayer->getNodeByName("btn_more");
    EXPECT_FALSE(more->isVisible());
    EXPECT_EQ(more->getScale(), 0.0f);  // a first scene's "btn_more" is shrunk too
    EXPECT_EQ(more->getNumberOfRunningActions(), 0u);

    // Each waits its turn: home at once, the next one 0.15 s later.
    auto* manager = eng::Director::getInstance()->getActionManager();
    // Each waiting action is a delay followed by a callback, and the button stays hidden until
    // that callback runs. Even the home button, with a delay of 0, appears only on the next frame.
    for (auto [node, wait] : {std::pair{home, 0.0f}, {map, 0.15f}}) {
        auto actions = manager->getActionsOfTarget(node);
        ASSERT_EQ(actions.size(), 1u) << node->getName();
        auto* waiting = as<eng::Sequence>(actions[0]);
        ASSERT_NE(waiting, nullptr);
        ASSERT_EQ(waiting->getActions().size(), 2u);
        EXPECT_FLOAT_EQ(as<eng::DelayTime>(waiting->getActions()[0])->getDuration(), wait);
        EXPECT_NE(as<eng::CallFunc>(waiting->getActions()[1]), nullptr);
        EXPECT_FALSE(node->isVisible());
    }
    frames(1);
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(map->isVisible());

    auto actionsOf = [](eng::Node* node) {
        return eng::Director::getInstance()->getActionManager()->getActionsOfTarget(node);
    };
    // Finds the slide among whatever runs on the node: a sequence whose first action is a
    // back-in-out ease around a move. Plain casts are used because other actions here are normal
    // and must not count as failures; without a match the result is null.
    auto slideOf = [&](eng::Node* node) -> eng::MoveTo* {
        for (eng::Action* action : actionsOf(node))
            if (auto* sequence = dynamic_cast<eng::Sequence*>(action))
                if (auto* ease = dynamic_cast<eng::EaseBackInOut*>(sequence->getActions()[0]))
                    return dynamic_cast<eng::MoveTo*>(ease->getInnerAction());
        return nullptr;
    };
    eng::MoveTo* homeSlide = slideOf(home);
    ASSERT_NE(homeSlide, nullptr);
    EXPECT_FLOAT_EQ(homeSlide->getDuration(), 1.1f);
    EXPECT_EQ(homeSlide->getEndPosition(), (eng::Vec2{900, 560}));
    // The screen is 960 wide. The button rests at 900, nearer the right edge, so it starts beyond
    // that edge, while the map button at 100 comes from the left.
    EXPECT_GT(home->getPositionX(), 960.0f);  // from the right, just outside
    // Together with the frame before, 11 frames make about 0.18 s, just past the map button's 0.15
    // s wait, so its slide has only begun.
    frames(10);
    EXPECT_TRUE(map->isVisible());
    ASSERT_NE(slideOf(map), nullptr);
    EXPECT_LT(map->getPositionX(), 100.0f);  // from the left
    // 80 frames are about 1.33 s, enough for the 1.1 s slide of both buttons, including the one
    // that started later. The comparison leaves room for rounding at the end of the ease.
    frames(80);
    EXPECT_TRUE(home->getPosition().fuzzyEquals({900, 560}, 1e-3));
    EXPECT_TRUE(map->getPosition().fuzzyEquals({100, 560}, 1e-3));
}

TEST_F(CompositionTest, NextButtonPulsesAndItsLightSpins) {
    eng::Scene* scene = eng::Scene::create();
    CornerScreen* screen = CornerScreen::create();
    scene->addChild(screen);
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
    auto* manager = eng::Director::getInstance()->getActionManager();

    auto lightActions = manager->getActionsOfTarget(screen->studioLayer->getNodeByName("btn_next_light"));
    ASSERT_EQ(lightActions.size(), 1u);
    // The light turns by 90 degrees each second without end, so a full turn takes 4 s.
    auto* spin = as<eng::RotateBy>(as<eng::RepeatForever>(lightActions[0])->getInnerAction());
    EXPECT_FLOAT_EQ(spin->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(spin->getAngle(), 90.0f);

    auto nextActions = manager->getActionsOfTarget(screen->studioLayer->getNodeByName("btn_next"));
    ASSERT_EQ(nextActions.size(), 1u);
    // One round is a 2 s rest and a pulse of 0.65 + 0.5 = 1.15 s, so the button pulses every 3.15
    // s.
    auto* round = as<eng::Sequence>(as<eng::RepeatForever>(nextActions[0])->getInnerAction());
    ASSERT_EQ(round->getActions().size(), 2u);
    EXPECT_FLOAT_EQ(as<eng::DelayTime>(round->getActions()[0])->getDuration(), 2.0f);
    // The ease wraps the whole pulse and not each half, so it bends the time of both. With the
    // usual exponential-out curve the growing half is over after about 0.14 s, and the shrinking
    // takes up the rest.
    auto* ease = as<eng::EaseExponentialOut>(round->getActions()[1]);
    auto* pulse = as<eng::Sequence>(ease->getInnerAction());
    ASSERT_EQ(pulse->getActions().size(), 2u);
    auto* grow = as<eng::ScaleTo>(pulse->getActions()[0]);
    auto* shrink = as<eng::ScaleTo>(pulse->getActions()[1]);
    EXPECT_FLOAT_EQ(grow->getDuration(), 0.65f);
    EXPECT_FLOAT_EQ(grow->getEndScaleX(), 1.0f);  // its own scale 0.9 plus 0.1
    EXPECT_FLOAT_EQ(shrink->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(shrink->getEndScaleX(), 0.9f);
}

TEST_F(CompositionTest, LoadingBarActions) {
    eng::RefPtr<eng::ui::LoadingBar> bar(eng::ui::LoadingBar::create());
    struct Case {
        float shown, target, t, expected;
    };
    const Case cases[] = {
        {0, 100, 0, 0}, {0, 100, 0.25f, 25}, {0, 100, 1, 100}, {40, 40, 0.5f, 40}, {80, 20, 0.5f, 50},
    };
    // The expected value is shown + (target - shown) * t: from 80 to 20 at 0.5 gives 50, so the
    // bar can also run down. update takes the share of the run from 0 to 1, not seconds, so the 2
    // s duration plays no part.
    for (const auto& c : cases) {
        bar->setPercent(c.shown);
        eng::RefPtr<LoadingTo> fill(LoadingTo::create(2.0f, c.target));
        // The start value is read from the bar at this moment, so the percent must be set before
        // this call.
        fill->startWithTarget(bar.get());
        EXPECT_FLOAT_EQ(fill->getFromPercent(), c.shown);
        fill->update(c.t);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.expected) << c.shown << " to " << c.target << " at " << c.t;
    }
    // The start of this action is known only once it meets a bar, and it offers no reverse.
    // LoadingFromTo carries both ends and can swap them.
    EXPECT_EQ(LoadingTo::create(1, 50)->reverse(), nullptr);
    auto* copy = LoadingTo::create(1.5f, 70)->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(copy->getToPercent(), 70);

    eng::RefPtr<LoadingFromTo> run(LoadingFromTo::create(1.0f, 10, 90));
    // A decoy value: starting from 55 the bar would stand at 72.5 halfway, while 10 to 90 gives
    // the expected 50.
    bar->setPercent(55);
    run->startWithTarget(bar.get());  // does not read the bar
    run->update(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 50);
    auto* back = run->reverse();
    EXPECT_FLOAT_EQ(back->getFromPercent(), 90);
    EXPECT_FLOAT_EQ(back->getToPercent(), 10);
    eng::AutoreleasePool::drain();
}

TEST_F(CompositionTest, LoadingToRunsOnARunningBar) {
    eng::Scene* scene = eng::Scene::create();
    auto* bar = eng::ui::LoadingBar::create();
    scene->addChild(bar);
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
    bar->runAction(LoadingTo::create(0.0f, 60));  // no duration: the target at the first step
    frames(1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 60);
    bar->runAction(LoadingTo::create(0.5f, 100));  // the second run starts where the first left
    // 15 frames are 0.25 s, half of the run, so the bar should be halfway from 60 to 100. One
    // frame moves it by about 1.33, and the tolerance of 1.5 allows for being one frame off.
    frames(15);
    EXPECT_NEAR(bar->getPercent(), 80, 1.5);
    // 45 frames in all go well past the 30 the run needs, so this also shows that the bar stops at
    // its target.
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
}

}  // namespace
