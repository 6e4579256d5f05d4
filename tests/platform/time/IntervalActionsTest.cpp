// Interval actions at chosen times, driven by hand: start on a node, then update(t).
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;

namespace {
using IntervalActions = eng::testing::ActionTest;

// Checks one property-changing action at a time without the action manager or a frame loop. A
// table pairs each action with a starting node, a progress value and an edit that turns the
// starting look into the expected one. One test walks that table, taking the look before the
// action starts and comparing it after a single update, so a property the case does not mention
// must come out unchanged. The remaining tests need several updates or several actions: moves that
// share a node, a one-point spline, and frame animations that loop, restore or reverse. In each,
// startWithTarget comes before the first update, because relative actions build on the node's
// state at that moment.
struct Look {
    Vec2 position;
    float scaleX = 1, scaleY = 1, rotation = 0, skewX = 0, skewY = 0;
    uint8_t opacity = 255;
    Color3B color;
};

Look lookOf(const Node* node) {
    return {node->getPosition(), node->getScaleX(), node->getScaleY(),  node->getRotation(),
            node->getSkewX(),    node->getSkewY(),  node->getOpacity(), node->getColor()};
}

// One row of the table. Both the preparation and the action are functions, so each row gets its
// own node and a newly made action when its turn comes, not when the table is built. An empty
// prepare leaves the node as Node::create made it.
struct TimedCase {
    std::string name;
    std::function<void(Node*)> prepare;
    std::function<ActionInterval*()> make;
    // Progress through the action as a share of its duration, not seconds: the MoveTo row lasts 2
    // seconds and is half done at 0.5.
    float t;
    std::function<void(Look&)> expect;  // changes the starting look into the expected one
};

// The table is a function-local static, built on the first call and then reused, so the returned
// reference stays valid for the whole run.
const std::vector<TimedCase>& timedCases() {
    // Turns and fades below follow two rules. RotateTo first reduces the start to less than a full
    // turn, then takes the shorter way without wrapping the result: 750 becomes 30, and half-way
    // to 0 is 15; 350 to 10 is +20, so half-way is 360; -170 to 170 is -20, so the end is -190.
    // Opacity drops its fraction: 255 faded half-way to 0 is 127.5, kept as 127, and a quarter of
    // a FadeOut leaves 191.25, kept as 191.
    static const std::vector<TimedCase> cases = {
        {"MoveTo half-way", [](Node* n) { n->setPosition(10, 20); },
         [] {
             return MoveTo::create(2, {110, 220});
         },
         0.5f,
         [](Look& l) {
             // Start plus half the distance: 10 + 100 * 0.5 = 60 and 20 + 200 * 0.5 = 120.
             l.position = {60, 120};
         }},
        {"MoveBy at the end", [](Node* n) { n->setPosition(10, 20); },
         [] {
             return MoveBy::create(2, {100, -50});
         },
         1,
         [](Look& l) {
             l.position = {110, -30};
         }},
        {"JumpBy at the top of its first arc", [](Node* n) { n->setPosition(10, 20); },
         [] {
             // Two arcs of height 20 share the whole progress, so 0.25 is the middle of the first
             // arc. The ground distance adds 25 to x, and the arc adds its full 20 to y.
             return JumpBy::create(1, {100, 0}, 20, 2);
         },
         0.25f,
         [](Look& l) {
             l.position = {35, 40};
         }},
        {"JumpBy between arcs", [](Node* n) { n->setPosition(10, 20); },
         [] {
             return JumpBy::create(1, {100, 0}, 20, 2);
         },
         0.5f,
         [](Look& l) {
             // At 0.5 the first arc has just landed, so no height is left and only half of the 100
             // points across shows.
             l.position = {60, 20};
         }},
        {"JumpTo lands on its end", [](Node* n) { n->setPosition(10, 20); },
         [] {
             return JumpTo::create(1, {-40, 60}, 30, 3);
         },
         1,
         [](Look& l) {
             // The end is an absolute point, so the start at {10, 20} must not be added to it.
             // Three whole arcs have passed by then and contribute no height.
             l.position = {-40, 60};
         }},
        {"BezierTo half-way", nullptr,
         [] {
             // The end point comes first in the braces, followed by the two control points.
             // Reading them in path order would give {50, 50} at half-way instead of the value
             // below.
             return BezierTo::create(1, {{100, 0}, {0, 100}, {100, 100}});
         },
         0.5f,
         [](Look& l) {
             // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. With the start at zero, x is
             // 3/8 * 0 + 3/8 * 100 + 1/8 * 100 = 50 and y is 3/8 * 100 + 3/8 * 100 + 1/8 * 0 = 75.
             l.position = {50, 75};
         }},
        {"BezierBy half-way from its start", [](Node* n) { n->setPosition(10, 20); },
         [] {
             return BezierBy::create(1, {{100, 0}, {0, 100}, {100, 100}});
         },
         0.5f,
         [](Look& l) {
             // The same curve as above, with its points taken relative to the start: {50, 75} +
             // {10, 20}.
             l.position = {60, 95};
         }},
        {"CardinalSplineTo inside its first segment", nullptr,
         [] {
             return CardinalSplineTo::create(1, {{0, 0}, {100, 0}, {100, 100}}, 0);
         },
         0.25f,
         [](Look& l) {
             // Three points make two segments, so 0.25 is the middle of the first. With tension 0
             // the weights there are -1/16, 9/16, 9/16 and -1/16, and the missing point before the
             // start is replaced by the start itself. So x is 56.25 - 6.25 = 50, and the last
             // point pulls y to -1/16 * 100 = -6.25.
             l.position = {50, -6.25f};
         }},
        {"CardinalSplineTo on a middle point", nullptr,
         [] {
             return CardinalSplineTo::create(1, {{0, 0}, {100, 0}, {100, 100}}, 0);
         },
         0.5f,
         [](Look& l) {
             // Each of the two segments takes half of the progress, whatever its length, so 0.5
             // falls exactly on the second point.
             l.position = {100, 0};
         }},
        {"CatmullRomTo on its last point", nullptr,
         [] {
             return CatmullRomTo::create(1, {{0, 0}, {100, 0}, {100, 100}});
         },
         1,
         [](Look& l) {
             l.position = {100, 100};
         }},
        {"ScaleTo one scale", nullptr, [] { return ScaleTo::create(1, 2); }, 0.5f,
         [](Look& l) { l.scaleX = l.scaleY = 1.5f; }},
        {"ScaleTo two scales", nullptr, [] { return ScaleTo::create(1, -1, 3); }, 0.5f,
         [](Look& l) { l.scaleX = 0, l.scaleY = 2; }},
        {"ScaleBy from scale 2", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 2, 0.5f); }, 1,
         [](Look& l) { l.scaleX = 4, l.scaleY = 1; }},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 90); }, 0.5f,
         [](Look& l) { l.rotation = 55; }},
        {"RotateTo the short way up through 360", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); }, 0.5f, [](Look& l) { l.rotation = 360; }},
        {"RotateTo the short way down through -180", [](Node* n) { n->setRotation(-170); },
         [] { return RotateTo::create(1, 170); }, 1, [](Look& l) { l.rotation = -190; }},
        {"RotateTo drops whole turns of the start", [](Node* n) { n->setRotation(750); },
         [] { return RotateTo::create(1, 0); }, 0.5f, [](Look& l) { l.rotation = 15; }},
        {"SkewTo", nullptr, [] { return SkewTo::create(1, 30, -30); }, 0.5f,
         [](Look& l) { l.skewX = 15, l.skewY = -15; }},
        {"SkewBy", [](Node* n) { n->setSkewX(5); }, [] { return SkewBy::create(1, 10, 20); }, 1,
         [](Look& l) { l.skewX = 15, l.skewY = 20; }},
        {"FadeTo truncates like the engine", nullptr, [] { return FadeTo::create(1, 0); }, 0.5f,
         [](Look& l) { l.opacity = 127; }},
        {"FadeIn from transparent", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, 1,
         [](Look& l) { l.opacity = 255; }},
        {"FadeOut", nullptr, [] { return FadeOut::create(1); }, 0.25f, [](Look& l) { l.opacity = 191; }},
        {"TintTo", nullptr, [] { return TintTo::create(1, 0, 100, 255); }, 0.5f,
         [](Look& l) {
             // Each channel moves from the default white and drops its fraction: 127.5 becomes
             // 127, 177.5 becomes 177, and blue is already at its goal.
             l.color = {127, 177, 255};
         }},
        {"TintBy",
         [](Node* n) {
             n->setColor({100, 100, 100});
         },
         [] { return TintBy::create(1, 50, -100, 10); }, 1,
         [](Look& l) {
             // The deltas are signed, so green goes down by 100 and just reaches 0.
             l.color = {150, 0, 110};
         }},
        {"DelayTime changes nothing", nullptr, [] { return DelayTime::create(1); }, 1, [](Look&) {}},
    };
    return cases;
}

TEST_F(IntervalActions, EachActionAtAChosenTime) {
    for (const TimedCase& c : timedCases()) {
        RefPtr<Node> node(Node::create());
        if (c.prepare) c.prepare(node.get());
        // Taken after prepare and before the action starts, so the expected look contains the
        // prepared state and nothing of the action.
        Look expected = lookOf(node.get());
        c.expect(expected);
        ActionInterval* action = c.make();
        action->startWithTarget(node.get());
        action->update(c.t);
        const Look got = lookOf(node.get());
        // Names the row in failures from the checks below; without it a failing line would not
        // tell which action was wrong.
        SCOPED_TRACE(c.name);
        // Spline and curve sums leave small rounding errors in the position, hence a tolerance.
        // Opacity and colour are whole numbers and are compared exactly.
        EXPECT_NEAR(got.position.x, expected.position.x, 1e-3f);
        EXPECT_NEAR(got.position.y, expected.position.y, 1e-3f);
        EXPECT_FLOAT_EQ(got.scaleX, expected.scaleX);
        EXPECT_FLOAT_EQ(got.scaleY, expected.scaleY);
        EXPECT_FLOAT_EQ(got.rotation, expected.rotation);
        EXPECT_FLOAT_EQ(got.skewX, expected.skewX);
        EXPECT_FLOAT_EQ(got.skewY, expected.skewY);
        EXPECT_EQ(got.opacity, expected.opacity);
        EXPECT_EQ(got.color, expected.color);
    }
}

// Both actions write the whole position, so each has to add its own step to what the node holds.
// If each wrote its own start plus its progress, the last one to update would win and x would stay
// at 10.
TEST_F(IntervalActions, TwoMovesOnOneNodeAtOnceAddUp) {
    RefPtr<Node> node(Node::create());
    node->setPosition(10, 10);
    MoveBy* right = MoveBy::create(1, {100, 0});
    JumpBy* up = JumpBy::create(1, {0, 50}, 0, 1);
    right->startWithTarget(node.get());
    up->startWithTarget(node.get());
    for (float t : {0.25f, 0.5f, 1.0f}) {
        right->update(t);
        up->update(t);
    }
    EXPECT_EQ(node->getPosition(), (Vec2{110, 60}));
}

// Half the move gives {50, 0}, the nudge makes that {50, 30}, and the second half adds {50, 0}. A
// move that only remembered its start would finish at {100, 0} and lose the nudge.
TEST_F(IntervalActions, AMoveFollowsAPositionSetWhileItRuns) {
    RefPtr<Node> node(Node::create());
    MoveBy* move = MoveBy::create(1, {100, 0});
    move->startWithTarget(node.get());
    move->update(0.5f);
    node->setPosition(node->getPosition() + Vec2{0, 30});  // someone else nudges the node
    move->update(1);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 30}));
}

// One point has no segment to divide the progress into, so this row must not rely on the number of
// points minus one. An empty list has nothing to stand on, and create returns null.
TEST_F(IntervalActions, ACardinalSplineOfOnePointStaysOnIt) {
    RefPtr<Node> node(Node::create());
    CardinalSplineTo* spline = CardinalSplineTo::create(1, {{7, 8}}, 0.5f);
    spline->startWithTarget(node.get());
    spline->update(0.4f);
    EXPECT_EQ(node->getPosition(), (Vec2{7, 8}));
    EXPECT_EQ(CardinalSplineTo::create(1, {}, 0.5f), nullptr);
}

TEST_F(IntervalActions, AnimateShowsEachFrameInTurnOverItsLoops) {
    RefPtr<Node> node(Node::create());
    std::vector<int> shown;
    std::vector<Animation::Frame> frames;
    // The index is captured by value because each frame needs its own number, while the list is
    // shared by reference and so has to outlive the animation.
    for (int i = 0; i < 4; ++i) frames.push_back([&shown, i](Node*) { shown.push_back(i); });
    Animation* animation = Animation::create(frames, 0.1f, 2);
    Animate* animate = Animate::create(animation);
    // Four frames of 0.1 seconds, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    animate->startWithTarget(node.get());
    animate->update(0);
    EXPECT_EQ(shown, (std::vector<int>{0}));
    animate->update(0.3f);  // 0.6 of the first loop: frames 1 and 2 are due
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // Progress 0.55 over two loops is 1.1, which is 0.1 into the second one. Frame 3 of the first
    // loop was due at 0.75 of it, between the two updates, and is never shown.
    animate->update(0.55f);  // 0.1 into the second loop: a frame skipped at a loop's end stays skipped
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    animate->update(1);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 3}));
    EXPECT_EQ(animate->getCurrentFrameIndex(), 3u);
}

TEST_F(IntervalActions, AnimateRestoresTheOriginalFrameWhenAskedTo) {
    RefPtr<Node> node(Node::create());
    node->setTag(7);  // the tag stands for the picture a frame shows
    std::vector<Animation::Frame> frames = {[](Node* n) { n->setTag(1); }, [](Node* n) { n->setTag(2); }};
    Animation* animation = Animation::create(frames, 0.5f);
    // The second argument reads the node's state and returns a frame that puts it back. It has to
    // run before the first frame is shown, or it would save a tag set by the animation instead of
    // 7.
    animation->setRestoreOriginalFrame(true, [](Node* n) {
        const int tag = n->getTag();
        return Animation::Frame([tag](Node* m) { m->setTag(tag); });
    });
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(node.get());
    animate->update(1);
    // Reaching the end does not restore anything; the original returns only at stop.
    EXPECT_EQ(node->getTag(), 2);
    animate->stop();
    EXPECT_EQ(node->getTag(), 7);

    Animate* reversed = animate->reverse();
    reversed->startWithTarget(node.get());
    reversed->update(0);
    EXPECT_EQ(node->getTag(), 2) << "the reverse starts on the last frame";
}

}  // namespace
