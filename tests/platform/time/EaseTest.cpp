// Eases: their curves at chosen times, what they expose, their reverses and clones.
#include <cmath>
#include <functional>
#include <string>

#include "ActionTestSupport.h"

using namespace eng;
using eng::testing::ActionTest;
using eng::testing::ProbeAction;

namespace {
using EaseCurve = ActionTest;
using EaseInspection = ActionTest;

// Checks how an ease changes the time passed to the action inside it. The curve tests wrap a
// ProbeAction, call update() directly and compare the time the probe received with a table, so no
// node or frame is involved. The inspection tests read back parameters, reverses and clones. The
// last group runs eases on nodes through frames, where time that bends or goes past the end meets
// sequences and callbacks.
struct CurveCase {
    // Doubles as the expected kind() and as the label in failure messages.
    const char* kind;
    // Wraps the given inner action, so a test can supply its own probe and read what arrives
    // there.
    std::function<ActionEase*(ActionInterval*)> make;
    // t is the fraction of the run handed to the ease, and eased is the fraction the inner action
    // should receive. It may lie below 0 or above 1 for curves that overshoot.
    float t, eased;
};

// The power eases can be checked by hand: EaseIn with 3 gives 0.5 cubed, 0.125, and EaseOut with 2
// gives the square root of 0.5. In-out curves are sampled at 0.25 and 0.75, since at 0.5 their
// halves meet and the sample would tell little. Where both samples are listed they add up to 1,
// such as 0.125 and 0.875, because the second half mirrors the first. EaseElasticOut appears at
// 0.5 with two periods to show that the parameter changes the curve.
const CurveCase kCurves[] = {
    {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125f},
    {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f, 0.70710678f},
    {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
    {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f, 0.875f},
    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 0.29289322f},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, 0.70710678f},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, 0.14644661f},
    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 1.0f, 1.0f},
    {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
    {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25f, 0.015625f},
    {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.75f, 0.984375f},
    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.09968184f},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.75f, 1.09968184f},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.2f, 0.3025f},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.9f, 0.988125f},
    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.75f, 0.8828125f},
    {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
    {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.8f, -0.125f},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.2f, 1.125f},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 1.0f); }, 0.5f, 1.03125f},
    {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.25f, -0.0078125f},
    {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.75f, 1.0078125f},
};

TEST_F(EaseCurve, EachEaseGivesItsInnerActionTheEasedTime) {
    for (const CurveCase& c : kCurves) {
        ProbeAction* probe = ProbeAction::create(2);
        ActionEase* ease = c.make(probe);
        ASSERT_NE(ease, nullptr) << c.kind;
        EXPECT_STREQ(ease->kind(), c.kind);
        ease->update(c.t);
        // One update of the ease must pass on exactly one update, and this also guards the index
        // below.
        ASSERT_EQ(probe->times.size(), 1u) << c.kind;
        // The expected values are rounded decimals and the curves use float arithmetic, so a small
        // tolerance is allowed.
        EXPECT_NEAR(probe->times[0], c.eased, 1e-5f) << c.kind << " at " << c.t;
    }
}

TEST_F(EaseCurve, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const CurveCase& c : kCurves) {
        ProbeAction* probe = ProbeAction::create(1);
        ActionEase* ease = c.make(probe);
        // The order matters: the probe stores times as they arrive, so entry 0 belongs to the
        // start and entry 1 to the end. An ease that missed 1 would leave its inner action short
        // of its target.
        ease->update(0);
        ease->update(1);
        EXPECT_NEAR(probe->times[0], 0.0f, 1e-6f) << c.kind;
        EXPECT_NEAR(probe->times[1], 1.0f, 1e-6f) << c.kind;
    }
}

TEST_F(EaseInspection, AnEaseShowsItsInnerActionItsParameterAndItsInnerDuration) {
    MoveTo* move = MoveTo::create(0.9f, {10, 20});
    EaseElasticOut* elastic = EaseElasticOut::create(move, 1.0f);
    // The ease holds the very action it was given, not a copy.
    EXPECT_EQ(elastic->getInnerAction(), move);
    EXPECT_FLOAT_EQ(elastic->getParameter(), 1.0f);
    EXPECT_FLOAT_EQ(elastic->getDuration(), 0.9f);
    // The further eases get clones because the move already belongs to the elastic ease.
    EXPECT_FLOAT_EQ(EaseElasticInOut::create(move->clone())->getParameter(), 0.3f) << "the default period";
    EXPECT_FLOAT_EQ(EaseIn::create(move->clone(), 2.5f)->getParameter(), 2.5f);
    // An ease that takes no parameter reports 0.
    EXPECT_FLOAT_EQ(EaseBackOut::create(move->clone())->getParameter(), 0.0f);
    // Without an inner action there is nothing to ease, so create() gives null.
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}

TEST_F(EaseInspection, ReversesPairTheCurvesAndKeepOrInvertTheParameter) {
    struct Case {
        // Plain pointers last through the table because this test runs no frame that would drain
        // the pool.
        ActionEase* ease;
        const char* reverseKind;
        float reverseParameter;
    };
    // A power ease keeps its kind and inverts its rate: EaseIn with 2 becomes EaseIn with 0.5, and
    // squaring is undone by the square root. EaseInOut keeps its rate of 2. Elastic, back, bounce
    // and exponential eases swap In and Out, with the elastic period unchanged, and EaseSineInOut
    // is its own partner.
    const Case cases[] = {
        {EaseIn::create(MoveBy::create(1, {10, 0}), 2), "EaseIn", 0.5f},
        {EaseOut::create(MoveBy::create(1, {10, 0}), 4), "EaseOut", 0.25f},
        {EaseInOut::create(MoveBy::create(1, {10, 0}), 2), "EaseInOut", 2},
        {EaseElasticOut::create(MoveBy::create(1, {10, 0}), 0.8f), "EaseElasticIn", 0.8f},
        {EaseBackIn::create(MoveBy::create(1, {10, 0})), "EaseBackOut", 0},
        {EaseBounceOut::create(MoveBy::create(1, {10, 0})), "EaseBounceIn", 0},
        {EaseExponentialIn::create(MoveBy::create(1, {10, 0})), "EaseExponentialOut", 0},
        {EaseSineInOut::create(MoveBy::create(1, {10, 0})), "EaseSineInOut", 0},
    };
    for (const Case& c : cases) {
        ActionEase* reversed = c.ease->reverse();
        ASSERT_NE(reversed, nullptr) << c.ease->kind();
        EXPECT_STREQ(reversed->kind(), c.reverseKind);
        EXPECT_FLOAT_EQ(reversed->getParameter(), c.reverseParameter) << c.ease->kind();
        auto* inner = dynamic_cast<MoveBy*>(reversed->getInnerAction());
        ASSERT_NE(inner, nullptr);
        // Reversing the ease must also reverse what it wraps, so the delta of {10, 0} comes back
        // negated.
        EXPECT_EQ(inner->getDelta(), (Vec2{-10, 0}));
    }
    // The ease can only be reversed if its inner action can, so the null is passed outward.
    EXPECT_EQ(EaseBackOut::create(MoveTo::create(1, {5, 5}))->reverse(), nullptr) << "a MoveTo has no reverse";
}

TEST_F(EaseInspection, ACloneCopiesTheInnerActionToo) {
    EaseElasticOut* ease = EaseElasticOut::create(MoveTo::create(1, {3, 4}), 0.6f);
    EaseElasticOut* copy = ease->clone();
    // A shared inner action would let one copy's run disturb the other, so the pointers must
    // differ while the parameter and end position match.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    EXPECT_FLOAT_EQ(copy->getParameter(), 0.6f);
    auto* inner = dynamic_cast<MoveTo*>(copy->getInnerAction());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getEndPosition(), (Vec2{3, 4}));
}

using EaseRun = ActionTest;

TEST_F(EaseRun, AnEaseBendsTheTimeOfAWholeSequence) {
    Node* node = addNode();
    start(node, EaseIn::create(Sequence::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 100}), nullptr), 2));
    // The eased fraction applies to the inner length of 2 s, so 0.25 means 0.5 s into the
    // sequence.
    frame(1.0f);  // t 0.5, eased 0.25: half-way through the first move
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    // This frame jumps the sequence from 0.5 s to 1.125 s, across the border between the moves.
    // The first must be completed to x 100 before the second gets its 0.125 s.
    frame(0.5f);  // t 0.75, eased 0.5625: 1.125 s into the sequence
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 12.5f);
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseRun, AnOvershootingEaseOverASequenceCallsItsCallbackOnce) {
    Node* node = addNode();
    int calls = 0;
    // An elastic out curve passes 1 early, such as 1.125 at t 0.2, and then swings around it. The
    // callback sits at the very end of the sequence, so that end is crossed more than once, yet
    // the call must not repeat.
    start(node, EaseElasticOut::create(
                    Sequence::create(MoveTo::create(1, {100, 0}), CallFunc::create([&] { ++calls; }), nullptr)));
    frames(60, 1.0f / 60);
    // Sixty float steps of 1/60 may add up to slightly less than 1 s, so an extra frame makes sure
    // the action is over.
    frame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(EaseRun, BackOutOvershootsTheTargetBeforeSettlingOnIt) {
    Node* node = addNode();
    start(node, EaseBackOut::create(MoveTo::create(1, {100, 0})));
    frame(0.5f);
    // The move is carried past its end by the same factor as in the curve table: 100 * 1.0876975.
    EXPECT_NEAR(node->getPositionX(), 108.76975f, 1e-3f);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

}  // namespace
