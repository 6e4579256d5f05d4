// The hamburger knife on a bare layer: carried onto the target it snaps to the cut's start, then
// follows the finger only along the cut, sawing along the cut's dominant axis while it advances.
#include <cmath>

#include "BurgerTest.h"
#include "RowName.h"
#include "common/component/ZRRect.h"
#include "hamburger/hamburgerCutComponent.h"

namespace burger_test {
namespace {

// The start position of each knife. It lies outside every target built below, the leftmost of
// which begins at x = 260, so no knife starts out already snapped.
const eng::Vec2 home{100, 580};

// Listeners write what the component reports into `events`, in order. A test builds the knife,
// carries it in until the first event, then moves the same finger on along the cut, so `makeKnife`
// and `carryIn` come before any cutting move.
class HamburgerKnifeTest : public BurgerTest {
protected:
    // A knife at `home` cutting from a to b, its target the box around the cut.
    hamburgerCutComponent* makeKnife(std::vector<eng::Vec2> points, bool withBlade = true) {
        eng::Layer* layer = eng::Layer::create();
        h::runLayer(layer);
        knife = eng::Sprite::create("Hamburger/PNG/hamburger_6/knife.png");
        knife->setName("knife");
        knife->setPosition(home);
        layer->addChild(knife);
        // The blade is a hidden child called "inner"; without it `blade` stays null, so such a
        // test must not read it.
        if (withBlade) {
            blade = eng::Sprite::create("Hamburger/PNG/hamburger_6/knife_inner.png");
            blade->setName("inner");
            blade->setVisible(false);
            blade->setPosition(120, 30);
            knife->addChild(blade);
        }
        auto* cut = eng::create<hamburgerCutComponent>();
        // The number sent with `cut_count` is appended to its key, so one comparison of `events`
        // checks both order and count, as in "cut_count1".
        for (const std::string& key :
             {hamburgerCutComponent::move_to_target, hamburgerCutComponent::cut_count, hamburgerCutComponent::cut_end})
            cut->addListners(key, [this, key](ZRComponent*, OperateListner* listener) {
                events.push_back(key == hamburgerCutComponent::cut_count
                                     ? key + std::to_string(listener->getData().value<int>())
                                     : key);
            });
        // With one point both ends are equal, and with none both fall back to (450, 300).
        const eng::Vec2 a = points.size() > 0 ? points[0] : eng::Vec2(450, 300);
        const eng::Vec2 b = points.size() > 1 ? points[1] : a;
        // The margin of 40 keeps the box from being flat: a cut from (300, 300) to (600, 300)
        // gives x 260 to 640 and y 260 to 340, and a single point still gets 80 x 80.
        target = eng::Rect(std::min(a.x, b.x) - 40, std::min(a.y, b.y) - 40, std::abs(a.x - b.x) + 80,
                           std::abs(a.y - b.y) + 80);
        cut->setTarget(ZRRect::create(target));
        cut->setCutPoints(points);
        knife->addComponent(cut);
        h::advance(0.1);
        return cut;
    }
    // Finger down on the knife and moved towards the middle of the target until the knife snaps;
    // the finger stays down.
    void carryIn() {
        finger = h::centreOf(knife);
        h::press(finger);
        // The move stops at the first event, so `finger` ends where the snap happened, which need
        // not be the middle of the target.
        moveBy(eng::Vec2(target.getMidX(), target.getMidY()) - finger, true);
        h::advance(0.1);
    }
    // Splits the offset into steps no longer than `DRAG_STEP`, one frame each. Each position is
    // worked out from the fixed `from`, so rounding doesn't add up and the last step lands on the
    // full offset. A zero offset still sends one move.
    void moveBy(eng::Vec2 offset, bool untilSnapped = false) {
        const int steps = std::max(1, static_cast<int>(std::ceil(offset.length() / h::DRAG_STEP)));
        const eng::Vec2 from = finger;
        // Any earlier event counts as the snap, so with `untilSnapped` set and `events` not empty
        // nothing moves at all.
        for (int i = 1; i <= steps && !(untilSnapped && !events.empty()); ++i) {
            finger = from + offset * (static_cast<float>(i) / static_cast<float>(steps));
            h::move(finger);
            h::frames(1);
        }
    }
    // The two points must differ, or this divides by zero.
    static eng::Vec2 unit(eng::Vec2 a, eng::Vec2 b) { return (b - a) * (1 / (b - a).length()); }

    eng::Sprite* knife = nullptr;
    eng::Sprite* blade = nullptr;
    eng::Rect target;
    // Last finger position sent. `moveBy` starts from it, so set it anew before pressing somewhere
    // else.
    eng::Vec2 finger;
    std::vector<std::string> events;
};

struct DirectionCase {
    const char* name;
    eng::Vec2 a, b;
    // True when the cut covers more x than y: 250 against 220 in the up-right row, but 100 against
    // 300 in the down-left row.
    bool sawsAlongX;
};
const DirectionCase kDirections[] = {
    {"Rightwards", {300, 300}, {600, 300}, true},
    {"Leftwards", {600, 300}, {300, 300}, true},
    {"Downwards", {450, 450}, {450, 150}, false},
    {"Upwards", {450, 100}, {450, 400}, false},  // low enough that the finger past the end stays on the screen
    {"UpRightMoreAcrossThanUp", {300, 120}, {550, 340}, true},
    {"DownLeftMoreDownThanAcross", {500, 450}, {400, 150}, false},
};

class KnifeDirectionTest : public HamburgerKnifeTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(KnifeDirectionTest, CutsInEveryDirectionSawingAlongTheDominantAxis) {
    const DirectionCase& c = GetParam();
    makeKnife({c.a, c.b});
    carryIn();
    EXPECT_EQ(events, std::vector<std::string>{"move_to_target"});
    EXPECT_NEAR(knife->getPosition().distance(c.a), 0, 0.5f) << "snapped onto the start";
    EXPECT_EQ(knife->getOpacity(), 0);
    EXPECT_TRUE(blade->isVisible());
    const eng::Vec2 restingBlade = blade->getPosition();
    const float length = c.a.distance(c.b);
    // Stops halfway, so the blade is measured while the cut is still under way.
    moveBy(unit(c.a, c.b) * (length / 2));
    h::frames(3);
    const eng::Vec2 sawn = blade->getPosition() - restingBlade;
    EXPECT_GT(std::abs(c.sawsAlongX ? sawn.x : sawn.y), 1) << "the blade saws along the axis";
    EXPECT_FLOAT_EQ(c.sawsAlongX ? sawn.y : sawn.x, 0);
    const size_t mark = h::soundMark();
    // With the first half this makes the length plus 20, so a cut of 300 gets 320 and its end is
    // surely passed.
    moveBy(unit(c.a, c.b) * (length / 2 + 20));
    EXPECT_EQ(events, (std::vector<std::string>{"move_to_target", "cut_count1", "cut_end"}));
    EXPECT_EQ(countSince(mark, "sound/cut.mp3"), 1);
    EXPECT_FLOAT_EQ(knife->getPosition().y, c.b.y) << "the knife lands at the end's height";
    h::release();
}

INSTANTIATE_TEST_SUITE_P(Directions, KnifeDirectionTest, ::testing::ValuesIn(kDirections), RowName());

TEST_F(HamburgerKnifeTest, DroppedOutsideTheTargetItGoesBack) {
    makeKnife({{300, 300}, {600, 300}});
    finger = h::centreOf(knife);
    h::press(finger);
    moveBy({120, -40});  // still far above the target
    EXPECT_TRUE(events.empty()) << "no snap before the check point is inside";
    h::release();
    h::advance(0.5);
    EXPECT_NEAR(knife->getPosition().distance(home), 0, 0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(HamburgerKnifeTest, PushedPastTheStartStaysPulledBackMovesWithoutSawingLiftedPauses) {
    const eng::Vec2 a{300, 300}, b{600, 300};
    makeKnife({a, b});
    carryIn();
    moveBy({-60, 0});
    EXPECT_NEAR(knife->getPosition().distance(a), 0, 0.5f) << "behind the start: ignored";
    // The 60 moved behind the start is not owed: the knife goes from 300 to 400, not to 340.
    moveBy({100, 0});
    EXPECT_NEAR(knife->getPosition().x, a.x + 100, 0.5f) << "the finger's moves count from where the knife is";
    moveBy({-40, 0});
    EXPECT_NEAR(knife->getPosition().x, a.x + 60, 0.5f) << "pulled back, it follows";
    eng::Vec2 still = blade->getPosition();
    h::advance(0.3);
    EXPECT_EQ(blade->getPosition(), still) << "no sawing while pulled back";
    moveBy({40, 0});
    h::release();
    // One frame lets the lift take effect before the blade's resting place is read.
    h::frames(1);
    still = blade->getPosition();
    h::advance(0.3);
    EXPECT_EQ(blade->getPosition(), still) << "lifting the finger pauses the sawing";
    EXPECT_NEAR(knife->getPosition().x, a.x + 100, 0.5f);
    // After the ignored move the finger no longer matches the knife, so it is placed on the knife
    // again before pressing.
    finger = h::centreOf(knife);
    h::press(finger);
    // From 400 this reaches 620, past the end at 600.
    moveBy({220, 0});
    EXPECT_EQ(events.back(), "cut_end") << "the cut resumes from where it stopped";
    h::release();
}

TEST_F(HamburgerKnifeTest, WithoutABladeItStillCuts) {
    makeKnife({{300, 300}, {600, 300}}, false);
    carryIn();
    moveBy({320, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"move_to_target", "cut_count1", "cut_end"}));
    h::release();
}

TEST_F(HamburgerKnifeTest, WithOnePointItOnlyReachesTheTarget) {
    makeKnife({{450, 300}});
    carryIn();
    const eng::Vec2 stopped = knife->getPosition();
    moveBy({100, 60});
    EXPECT_EQ(events, std::vector<std::string>{"move_to_target"});
    EXPECT_EQ(knife->getPosition(), stopped) << "it no longer follows the finger";
    // In a real cut the opacity drops to 0 at the snap; with no cut to make, the knife stays
    // visible.
    EXPECT_EQ(knife->getOpacity(), 255);
    h::release();
}

}  // namespace
}  // namespace burger_test
