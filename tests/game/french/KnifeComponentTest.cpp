// The knife component on a small fixture knife: the free drag into the cutting zone, then four
// downward cuts along their lines, with the blade chopping while the finger moves down.
#include <algorithm>
#include <string>
#include <vector>

#include "RowName.h"
#include "ScreenTest.h"
#include "common/DynObject.h"
#include "common/component/ZRRect.h"
#include "french/frenchCutComponent.h"

namespace french_test {
namespace {

namespace h = eng::harness;

constexpr eng::Vec2 kKnifeHome{800, 300};
const eng::Rect kZone{300, 200, 200, 300};
constexpr float kStartY = 450, kEndY = 300;

std::vector<eng::Vec2> cutPoints(int count) {
    std::vector<eng::Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back({340.0f + 40.0f * float(i / 2), i % 2 == 0 ? kStartY : kEndY});
    return points;
}

struct Heard {
    std::string key;
    int count;  // "cut_count"'s data, -1 for the others
    int frame;  // which frame of the test it came in
};

class KnifeComponentTest : public ScreenTest {
protected:
    // A knife of 60 x 200 standing at its home, its 40 x 120 blade hidden in its middle.
    void makeKnife(int points, bool withBlade = true) {
        knife = addNode({60, 200}, kKnifeHome, nullptr, "knife");
        if (withBlade) {
            blade = addNode({40, 120}, {30, 100}, knife, "inner");
            blade->setVisible(false);
        }
        cut = dynamic_cast<frenchCutComponent*>(DynObject::createDynObject("frenchCutComponent"));
        ASSERT_NE(cut, nullptr);
        for (const std::string& key :
             {frenchCutComponent::move_to_target, frenchCutComponent::cut_count, frenchCutComponent::cut_end})
            cut->addListners(key, [this](ZRComponent*, OperateListner* listener) {
                heard.push_back({listener->getKey(), listener->getData().value<int>(-1), frame});
            });
        cut->setTarget(ZRRect::create(kZone));
        cut->setCutPoints(cutPoints(points));
        knife->addComponent(cut);
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            h::frames(1);
            ++frame;
        }
    }
    // Into the zone, then the snap to the first cut.
    void bringIn() {
        h::dragPath({kKnifeHome, {400, 330}});
        step(6);
    }
    // One downward stroke from the knife's middle, 8 points a frame.
    void strokeDown(float length) {
        const eng::Vec2 from = h::centreOf(knife);
        h::press(from);
        step();
        for (float done = 8; done <= length; done += 8) {
            h::move(from - eng::Vec2(0, done));
            step();
        }
        h::release();
        step();
    }
    void cutAndGlide() {
        strokeDown(kStartY - kEndY + 20);
        step(15);  // the 0.2 s glide to the next start
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> all;
        for (const Heard& e : heard) all.push_back(e.key);
        return all;
    }
    long cuts() const {
        return std::count_if(heard.begin(), heard.end(), [](const Heard& e) { return e.key == "cut_count"; });
    }
    size_t soundCount(size_t mark, const std::string& sound) {
        std::vector<std::string> sounds = h::soundsSince(mark);
        return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), sound));
    }
    // The blade's lowest and highest point over one whole chop with the finger resting on the knife.
    std::pair<float, float> chopRange() {
        const eng::Vec2 from = h::centreOf(knife);
        h::press(from);
        step();
        h::move(from - eng::Vec2(0, 6));
        EXPECT_EQ(eng::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(blade), 1u);
        float low = blade->getPositionY(), high = low;
        for (int i = 0; i < 30; ++i) {
            step();
            low = std::min(low, blade->getPositionY());
            high = std::max(high, blade->getPositionY());
        }
        h::release();
        step();
        return {low, high};
    }

    eng::Node* knife = nullptr;
    eng::Node* blade = nullptr;
    frenchCutComponent* cut = nullptr;
    std::vector<Heard> heard;
    int frame = 0;
};

TEST_F(KnifeComponentTest, EightPointsMakeFourCutsEachWithItsSoundAndOneChop) {
    makeKnife(8);
    const size_t mark = h::soundMark();
    bringIn();
    ASSERT_EQ(keys(), std::vector<std::string>{"move_to_target"});
    EXPECT_EQ(knife->getPosition(), cutPoints(8)[0]);
    EXPECT_EQ(knife->getOpacity(), 0);  // only the blade shows while cutting
    EXPECT_TRUE(blade->isVisible());

    const auto [firstLow, firstHigh] = chopRange();
    EXPECT_NEAR(firstHigh - firstLow, frenchCutComponent::chopDepth, 0.5f);
    for (int i = 0; i < 3; ++i) cutAndGlide();
    EXPECT_EQ(knife->getPosition(), cutPoints(8)[6]);
    const auto [lastLow, lastHigh] = chopRange();
    EXPECT_NEAR(lastHigh - lastLow, frenchCutComponent::chopDepth, 0.5f);  // one chop, not four
    strokeDown(kStartY - kEndY + 20);

    ASSERT_EQ(keys(), (std::vector<std::string>{"move_to_target", "cut_count", "cut_count", "cut_count", "cut_count",
                                                "cut_end"}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(heard[i].count, i);
    EXPECT_EQ(heard[5].frame, heard[4].frame);  // the end comes with the fourth cut
    EXPECT_EQ(soundCount(mark, frenchCutComponent::cutSound), 4u);
    EXPECT_FLOAT_EQ(knife->getPositionY(), kEndY);
    step(30);
    EXPECT_EQ(knife->getPosition(), eng::Vec2(460, kEndY));  // no glide after the last cut
}

TEST_F(KnifeComponentTest, TheFreeDragAnnouncesTheZoneOnceAndComesBackFromOutsideIt) {
    makeKnife(8);
    h::dragPath({kKnifeHome, {650, 300}});
    step(20);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(knife->getPosition(), kKnifeHome);
    h::dragPath({kKnifeHome, {420, 300}, {350, 300}});
    step(6);
    EXPECT_EQ(keys(), std::vector<std::string>{"move_to_target"});
}

TEST_F(KnifeComponentTest, StrokesMoveTheKnifeOnlyDownwardFromTheStartOfTheCut) {
    makeKnife(8);
    bringIn();
    const eng::Vec2 start = knife->getPosition();
    auto chopPaused = [this] { return eng::Director::getInstance()->getActionManager()->isTargetPaused(blade); };

    // Upward from the start: nothing moves and the blade rests.
    h::dragPath({h::centreOf(knife), h::centreOf(knife) + eng::Vec2(0, 60)});
    step();
    EXPECT_EQ(knife->getPosition(), start);
    EXPECT_TRUE(chopPaused());

    // Down 40, then up 16 while still below the start: the knife follows, resting on the way up.
    const eng::Vec2 from = h::centreOf(knife);
    h::press(from);
    step();
    h::move(from - eng::Vec2(0, 40));
    step();
    EXPECT_FLOAT_EQ(knife->getPositionY(), kStartY - 40);
    EXPECT_FALSE(chopPaused());
    h::move(from - eng::Vec2(0, 24));
    step();
    EXPECT_FLOAT_EQ(knife->getPositionY(), kStartY - 24);
    EXPECT_TRUE(chopPaused());
    h::move(from - eng::Vec2(0, 50));
    step();
    EXPECT_FALSE(chopPaused());

    // The finger lifts: the blade rests and the knife stays where it was.
    h::release();
    step(10);
    EXPECT_TRUE(chopPaused());
    EXPECT_FLOAT_EQ(knife->getPositionY(), kStartY - 50);
    EXPECT_EQ(cuts(), 0);

    // One long move past the end completes the cut at exactly the end's height.
    const eng::Vec2 again = h::centreOf(knife);
    h::press(again);
    step();
    h::move(again - eng::Vec2(0, 400));
    step();
    EXPECT_EQ(heard.back().key, "cut_count");
    EXPECT_FLOAT_EQ(knife->getPositionY(), kEndY);

    // During the glide to the next start the knife takes no stroke.
    h::release();
    h::dragPath({h::centreOf(knife), h::centreOf(knife) - eng::Vec2(0, 30)});
    step(12);
    EXPECT_EQ(knife->getPosition(), cutPoints(8)[2]);
    EXPECT_EQ(heard.size(), 2u);
}

struct ShortCase {
    const char* name;
    int points;
    bool blade;
    int cuts;  // cuts before "cut_end"; -1: no cutting starts
    bool snapsToCut;
};
const ShortCase kShortKnives[] = {
    {"FivePointsLeaveTheLastUnused", 5, true, 2, true},
    {"OnePointCutsNothing", 1, true, -1, false},
    {"NoBladeCutsNothing", 8, false, -1, false},
};

class ShortKnifeTest : public KnifeComponentTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortKnifeTest, OddPointsAndMissingPiecesStopShortAsTheyShould) {
    const ShortCase& c = GetParam();
    makeKnife(c.points, c.blade);
    bringIn();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().key, "move_to_target");
    if (!c.snapsToCut) {
        const eng::Vec2 stood = knife->getPosition();
        EXPECT_NE(stood, cutPoints(c.points)[0]);
        h::dragPath({h::centreOf(knife), h::centreOf(knife) + eng::Vec2(-60, -200)});
        step(10);
        EXPECT_EQ(knife->getPosition(), stood);  // the free drag stays off, and no line drag came
        EXPECT_EQ(heard.size(), 1u);
    } else {
        for (int i = 0; i < c.cuts; ++i) cutAndGlide();
        EXPECT_EQ(heard.back().key, "cut_end");
        EXPECT_EQ(cuts(), c.cuts);
        cutAndGlide();
        EXPECT_EQ(cuts(), c.cuts);
    }
}

INSTANTIATE_TEST_SUITE_P(Knives, ShortKnifeTest, ::testing::ValuesIn(kShortKnives), RowName());

}  // namespace
}  // namespace french_test
