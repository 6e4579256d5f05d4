// What an action tells about itself, so tests of game code can check a composition without
// sampling curves: kind, duration, parameters, steps; and what reverse() and clone() give.
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;

namespace {
using Inspection = eng::testing::ActionTest;

// Reads actions back through their getters: kind, duration, end values, inner steps, reverses and
// clones. Tables of small factories make one action per case and put the same checks to each, and
// the handwritten tests take nested compositions apart with getActions() or getInnerAction() and a
// cast to the expected type. Few tests need time to pass. The last two run actions on nodes, to
// show that a reversed sequence leads back to its origin and that a clone keeps its own progress.
struct KindCase {
    // Called inside the loop, so an action exists only once its case is reached.
    std::function<FiniteTimeAction*()> make;
    const char* kind;
    // For a composition this is worked out from its parts, not passed to create().
    float duration;
};

TEST_F(Inspection, EveryActionNamesItsKindAndDuration) {
    // The composed durations follow from their parts: the sequence is 0.5 + 0.25 + 0, the spawn
    // takes its longest step, 0.8, and the repeat is 4 * 0.25. Actions that happen at once report
    // 0, and so do ScaleTo and FadeTo when created with 0.
    const KindCase cases[] = {
        {[] { return MoveTo::create(1, {}); }, "MoveTo", 1},
        {[] { return MoveBy::create(2, {}); }, "MoveBy", 2},
        {[] { return JumpTo::create(0.8f, {}, 20, 2); }, "JumpTo", 0.8f},
        {[] { return JumpBy::create(0.8f, {}, 20, 2); }, "JumpBy", 0.8f},
        {[] { return BezierTo::create(1.25f, {}); }, "BezierTo", 1.25f},
        {[] { return BezierBy::create(1.25f, {}); }, "BezierBy", 1.25f},
        {[] {
             return CardinalSplineTo::create(3, {{0, 0}, {1, 1}}, 0.2f);
         },
         "CardinalSplineTo", 3},
        {[] {
             return CatmullRomTo::create(3, {{0, 0}, {1, 1}});
         },
         "CatmullRomTo", 3},
        {[] { return ScaleTo::create(0, 2); }, "ScaleTo", 0},
        {[] { return ScaleBy::create(0.4f, 2); }, "ScaleBy", 0.4f},
        {[] { return RotateTo::create(0.18f, 10); }, "RotateTo", 0.18f},
        {[] { return RotateBy::create(1, 90); }, "RotateBy", 1},
        {[] { return SkewTo::create(1, 0, 0); }, "SkewTo", 1},
        {[] { return SkewBy::create(1, 0, 0); }, "SkewBy", 1},
        {[] { return FadeIn::create(0.5f); }, "FadeIn", 0.5f},
        {[] { return FadeOut::create(0.5f); }, "FadeOut", 0.5f},
        {[] { return FadeTo::create(0, 255); }, "FadeTo", 0},
        {[] { return TintTo::create(1, Color3B::RED); }, "TintTo", 1},
        {[] { return TintBy::create(1, 1, 2, 3); }, "TintBy", 1},
        {[] { return DelayTime::create(2.7f); }, "DelayTime", 2.7f},
        {[] {
             return Place::create({1, 2});
         },
         "Place", 0},
        {[] { return Show::create(); }, "Show", 0},
        {[] { return Hide::create(); }, "Hide", 0},
        {[] { return ToggleVisibility::create(); }, "ToggleVisibility", 0},
        {[] { return RemoveSelf::create(); }, "RemoveSelf", 0},
        {[] { return CallFunc::create(nullptr); }, "CallFunc", 0},
        {[] { return CallFuncN::create(nullptr); }, "CallFuncN", 0},
        {[] {
             return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.25f, {}), CallFunc::create({}), nullptr);
         },
         "Sequence", 0.75f},
        {[] { return Spawn::create(DelayTime::create(0.5f), MoveBy::create(0.8f, {}), nullptr); }, "Spawn", 0.8f},
        {[] { return Repeat::create(MoveBy::create(0.25f, {}), 4); }, "Repeat", 1},
        {[] {
             // An ease takes over the length of what it wraps: 0.65 + 0.5 gives 1.15.
             return EaseExponentialOut::create(
                 Sequence::create(ScaleTo::create(0.65f, 1.1f), ScaleTo::create(0.5f, 1), nullptr));
         },
         "EaseExponentialOut", 1.15f},
        {[] {
             // Three frames of 0.1 s played twice give 0.6 s. The null frames still count towards
             // the length.
             return Animate::create(Animation::create({nullptr, nullptr, nullptr}, 0.1f, 2));
         },
         "Animate", 0.6f},
        {[] { return TargetedAction::create(Node::create(), MoveBy::create(0.3f, {})); }, "TargetedAction", 0.3f},
    };
    for (const KindCase& c : cases) {
        FiniteTimeAction* action = c.make();
        // Also shows that the create calls with empty arguments, such as a CallFunc without a
        // function, still give an action.
        ASSERT_NE(action, nullptr) << c.kind;
        EXPECT_STREQ(action->kind(), c.kind);
        EXPECT_FLOAT_EQ(action->getDuration(), c.duration) << c.kind;
        EXPECT_EQ(action->getTag(), Action::INVALID_TAG) << c.kind;
        EXPECT_STREQ(action->clone()->kind(), c.kind) << "a clone is of the same kind";
    }
    // These two are checked for their kind alone, apart from the duration check of the table.
    EXPECT_STREQ(RepeatForever::create(DelayTime::create(1))->kind(), "RepeatForever");
    EXPECT_STREQ(Speed::create(DelayTime::create(1), 2)->kind(), "Speed");
}

TEST_F(Inspection, ACompositionCanBeReadBackStepByStep) {
    // The shape of a tapped button's squash followed by a call: steps, their ends and their times.
    Sequence* squash = Sequence::create(ScaleTo::create(0.13f, 1.0f, 0.9f), ScaleTo::create(0.11f, 0.92f, 1.0f),
                                        CallFunc::create([] {}), nullptr);
    ASSERT_EQ(squash->getActions().size(), 3u);
    // Steps come back under a common base type, so a cast is needed to read the end values. A null
    // from the cast means the step is of another kind.
    auto* first = dynamic_cast<ScaleTo*>(squash->getActions()[0]);
    ASSERT_NE(first, nullptr);
    // The two scales are read separately because this step squashes only y, to 0.9, and leaves x
    // at 1.
    EXPECT_FLOAT_EQ(first->getEndScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(first->getEndScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(first->getDuration(), 0.13f);
    auto* call = dynamic_cast<CallFunc*>(squash->getActions()[2]);
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->hasFunction());

    RepeatForever* bob = RepeatForever::create(
        Sequence::create(MoveBy::create(0.35f, {0, 10}), MoveBy::create(0.35f, {0, -10}), nullptr));
    // The repeat gives back the sequence it wraps, and that sequence is opened in the same way to
    // reach its second move.
    auto* cycle = dynamic_cast<Sequence*>(bob->getInnerAction());
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(dynamic_cast<MoveBy*>(cycle->getActions()[1])->getDelta(), (Vec2{0, -10}));

    Repeat* twice = Repeat::create(RotateTo::create(0.18f, 10), 2);
    EXPECT_EQ(twice->getTimes(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<RotateTo*>(twice->getInnerAction())->getEndAngle(), 10);

    JumpBy* hop = JumpBy::create(0.8f, {0, 0}, 20, 2);
    EXPECT_FLOAT_EQ(hop->getHeight(), 20);
    EXPECT_EQ(hop->getJumps(), 2);
    // The braces fill the config in the order of its fields, so the third pair, {3, 4}, is the
    // second control point.
    BezierTo* arc = BezierTo::create(1.25f, {{5, 6}, {1, 2}, {3, 4}});
    EXPECT_EQ(arc->getConfig().controlPoint_2, (Vec2{3, 4}));
    EXPECT_EQ(FadeTo::create(0, 255)->getToOpacity(), 255);
    EXPECT_FALSE(RemoveSelf::create(false)->isCleanup());
    EXPECT_EQ(Place::create({3, 4})->getPosition(), (Vec2{3, 4}));
}

TEST_F(Inspection, NullStepsAreLeftOutAndNoStepsMakeNoComposition) {
    // A null does not end the list: the one in front and the one in the middle are skipped, and
    // the delay and the hide remain as two steps.
    Sequence* sequence = Sequence::create(nullptr, DelayTime::create(1), nullptr, Hide::create(), nullptr);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getActions().size(), 2u);
    // With no real step left there is nothing to run, so the result is null and not an empty
    // composition. The empty vector given to Spawn ends the same way.
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // The repeating wrappers refuse a null inner action.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(Inspection, ReverseGivesTheWayBackOrNone) {
    struct Case {
        std::function<FiniteTimeAction*()> make;
        const char* reverseKind;  // null: there is no reverse
    };
    // Most actions that go to a fixed value give null, since they do not hold where they came
    // from, while the relative ones can negate or invert their change. ScaleBy with 0 is an
    // exception among those, because no factor brings a scale back from 0. A sequence, spawn or
    // repeat has no reverse as soon as one part has none. Fades in and out, and show and hide,
    // turn into each other.
    const Case cases[] = {
        {[] { return MoveTo::create(1, {}); }, nullptr},
        {[] { return JumpTo::create(1, {}, 1, 1); }, nullptr},
        {[] { return BezierTo::create(1, {}); }, nullptr},
        {[] { return ScaleTo::create(1, 2); }, nullptr},
        {[] { return RotateTo::create(1, 2); }, nullptr},
        {[] { return SkewTo::create(1, 2, 2); }, nullptr},
        {[] { return FadeTo::create(1, 2); }, nullptr},
        {[] { return TintTo::create(1, Color3B::RED); }, nullptr},
        {[] { return ScaleBy::create(1, 0); }, nullptr},
        {[] { return Sequence::create(MoveBy::create(1, {}), MoveTo::create(1, {}), nullptr); }, nullptr},
        {[] { return Spawn::create(MoveBy::create(1, {}), ScaleTo::create(1, 2), nullptr); }, nullptr},
        {[] { return Repeat::create(MoveTo::create(1, {}), 2); }, nullptr},
        {[] { return MoveBy::create(1, {}); }, "MoveBy"},
        {[] { return JumpBy::create(1, {}, 1, 1); }, "JumpBy"},
        {[] { return BezierBy::create(1, {}); }, "BezierBy"},
        {[] { return ScaleBy::create(1, 2); }, "ScaleBy"},
        {[] { return RotateBy::create(1, 2); }, "RotateBy"},
        {[] { return SkewBy::create(1, 2, 2); }, "SkewBy"},
        {[] { return TintBy::create(1, 1, 1, 1); }, "TintBy"},
        {[] { return FadeIn::create(1); }, "FadeOut"},
        {[] { return FadeOut::create(1); }, "FadeIn"},
        {[] { return Show::create(); }, "Hide"},
        {[] { return Hide::create(); }, "Show"},
        {[] { return DelayTime::create(1); }, "DelayTime"},
        {[] { return CallFunc::create({}); }, "CallFunc"},
        {[] {
             // A "To" action that does have a reverse: it holds its whole list of points, so the
             // path can be walked the other way.
             return CatmullRomTo::create(1, {{0, 0}, {1, 0}});
         },
         "CatmullRomTo"},
        {[] { return Repeat::create(MoveBy::create(1, {}), 2); }, "Repeat"},
    };
    for (const Case& c : cases) {
        FiniteTimeAction* action = c.make();
        FiniteTimeAction* reversed = action->reverse();
        // A null name marks the cases without a way back. They must skip the checks below, which
        // read from the reversed action.
        if (!c.reverseKind) {
            EXPECT_EQ(reversed, nullptr) << action->kind();
            continue;
        }
        ASSERT_NE(reversed, nullptr) << action->kind();
        EXPECT_STREQ(reversed->kind(), c.reverseKind);
        // The way back takes as long as the way there.
        EXPECT_FLOAT_EQ(reversed->getDuration(), action->getDuration());
    }
}

TEST_F(Inspection, AReversedSequenceRunsItsReversedStepsBackwards) {
    Sequence* there =
        Sequence::create(MoveBy::create(1, {10, 0}), DelayTime::create(0.5f), MoveBy::create(1, {0, 20}), nullptr);
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    const auto& steps = back->getActions();
    ASSERT_EQ(steps.size(), 3u);
    // The last step comes first and is itself reversed: {0, 20} becomes {0, -20}, and the opening
    // {10, 0} ends the list as {-10, 0}.
    EXPECT_EQ(dynamic_cast<MoveBy*>(steps[0])->getDelta(), (Vec2{0, -20}));
    EXPECT_STREQ(steps[1]->kind(), "DelayTime");
    EXPECT_EQ(dynamic_cast<MoveBy*>(steps[2])->getDelta(), (Vec2{-10, 0}));
    // {10, 20} is where the forward sequence would leave a node that began at the origin, so the
    // way back must end at zero.
    Node* node = addNode({10, 20});
    start(node, back);
    // One frame covers the full length: 1 + 0.5 + 1.
    frame(2.5f);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

TEST_F(Inspection, ACloneIsADeepCopyThatRunsOnItsOwn) {
    Sequence* original = Sequence::create(MoveBy::create(1, {100, 0}), ScaleTo::create(1, 3), nullptr);
    RefPtr<Sequence> copy(original->clone());  // kept: the frames below drain the pool
    ASSERT_EQ(copy->getActions().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The steps must be separate objects too. A copy that shared them would pass the kind
        // check but tie the two runs together.
        EXPECT_NE(copy->getActions()[i], original->getActions()[i]);
        EXPECT_STREQ(copy->getActions()[i]->kind(), original->getActions()[i]->kind());
    }
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(original);
    frame(0);
    frame(0.5f);
    // The copy starts when the original is already half way through its first move. If the two
    // shared state, this start would disturb that move.
    b->runAction(copy.get());
    // A zero frame gives the copy its first step without moving the original on.
    frame(0);
    frame(0.5f);
    // The original has run 1 s and finished its move, while the copy has run 0.5 s and stands at
    // half of it.
    EXPECT_FLOAT_EQ(a->getPositionX(), 100);
    EXPECT_FLOAT_EQ(b->getPositionX(), 50);
}

}  // namespace
