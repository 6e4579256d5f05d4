// The frame timer, as a plant grows: when each picture comes, how the pictures cross-fade, what
// the node shows at the end, and stop and start in the middle.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/component/TimerChangeComponent.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Drives one TimerChangeComponent through harness::advance and checks it from two sides: the
// FrameChange and FrameChangeeEnd events kept in record, and the opacity, texture and children of
// the node it is attached to. SetUp builds the sprite plant with a child leaf and starts
// listening, but leaves the timer unattached, so a test picks its own order of setFrameFile and
// addComponent. After that come setDelayPerUnit, where the test wants another period than the
// default, and start(). Event times are compared with harness::now() taken just before start().
class FrameTimerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (int i = 0; i < 4; ++i) pictures.push_back(picture("stage" + std::to_string(i) + ".png", 20 + i, 20));
        plant = eng::Sprite::create(picture("seed.png", 30, 30));
        plant->setPosition(400, 300);
        screen->addChild(plant);
        leaf = addNode({5, 5}, {0, 0}, plant, "leaf");
        timer = make<TimerChangeComponent>();
        record.listen(timer, {FrameChange, FrameChangeeEnd});
    }
    std::vector<int> indices() const {
        std::vector<int> all;
        for (const Heard& h : record.heard)
            if (h.key == FrameChange) all.push_back(h.data.value<int>(-1));
        return all;
    }
    size_t changingChildren() const {
        size_t n = 0;
        for (eng::Node* child : plant->getChildren()) n += child->getName() == "changing";
        return n;
    }
    std::vector<std::string> pictures;
    eng::Sprite* plant = nullptr;
    eng::Node* leaf = nullptr;
    TimerChangeComponent* timer = nullptr;
    EventRecord record;
};

TEST_F(FrameTimerTest, FourPicturesComeOnePeriodApartAndTheNodeEndsShowingTheLast) {
    timer->setFrameFile(pictures);
    plant->addComponent(timer);  // pictures set before attaching go in now
    EXPECT_EQ(changingChildren(), 4u);
    // A period of 20/3 s puts the pictures at 6.667, 13.333, 20.0 and 26.667 s; the last fade of
    // 0.2 s ends at 26.867, just inside the 27 s advanced below.
    timer->setDelayPerUnit(20.0f / 3);
    double started = harness::now();
    timer->start();
    harness::advance(27.0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 3}));
    const double expected[] = {6.667, 13.333, 20.0, 26.667};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(record.heard[i].time - started, expected[i], 2.0 / 60) << i;
    ASSERT_EQ(record.count(FrameChangeeEnd), 1u);
    EXPECT_NEAR(record.last(FrameChangeeEnd)->time - record.heard[3].time, 0.2, 2.0 / 60);
    EXPECT_EQ(plant->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(pictures[3]));
    EXPECT_EQ(changingChildren(), 0u);
    EXPECT_EQ(plant->getOpacity(), 255);
    EXPECT_EQ(leaf->getOpacity(), 0);  // the node's other children stay faded out
}

TEST_F(FrameTimerTest, EachPictureFadesInFromOneHundredWhileTheLastFadesOut) {
    plant->addComponent(timer);
    timer->setFrameFile({pictures[0], pictures[1]});  // set after attaching: added at once
    timer->setDelayPerUnit(1.0f);
    timer->start();
    std::vector<eng::Node*> frames;
    for (eng::Node* child : plant->getChildren())
        if (child->getName() == "changing") frames.push_back(child);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->getOpacity(), 0);
    // At 1.1 s the first picture is halfway through its 0.2 s fade, so it lies between 100 and 255
    // while the plant's own picture lies between 255 and 0.
    harness::advance(1.1);
    EXPECT_GT(frames[0]->getOpacity(), 100);
    EXPECT_LT(frames[0]->getOpacity(), 255);
    EXPECT_LT(plant->getOpacity(), 255);
    EXPECT_GT(plant->getOpacity(), 0);
    // With cascading on, the plant's falling opacity would also dim the pictures that are its
    // children.
    EXPECT_FALSE(plant->isCascadeOpacityEnabled());
    harness::advance(0.25);
    EXPECT_EQ(frames[0]->getOpacity(), 255);
    EXPECT_EQ(plant->getOpacity(), 0);
    EXPECT_EQ(leaf->getOpacity(), 0);
    // The clock now stands at 2.2 s, 0.2 s after the second picture came, so the first has dropped
    // below the 100 at which a new one starts.
    harness::advance(0.85);
    EXPECT_LT(frames[0]->getOpacity(), 100);
    EXPECT_GE(frames[1]->getOpacity(), 100);
}

TEST_F(FrameTimerTest, OnePictureComesAfterOnePeriodAndEndsAFadeLater) {
    timer->setFrameFile({pictures[0]});
    plant->addComponent(timer);
    // No setDelayPerUnit here: the default period is what brings the picture at 2.3 s. The checks
    // at 2.0 and 2.6 s lie before that moment and after the fade's end at about 2.5 s.
    double started = harness::now();
    timer->start();
    harness::advance(2.0);
    EXPECT_TRUE(record.heard.empty());
    harness::advance(0.6);
    EXPECT_EQ(record.keys(), (std::vector<std::string>{FrameChange, FrameChangeeEnd}));
    EXPECT_NEAR(record.heard[0].time - started, 2.3, 2.0 / 60);
    timer->start();  // after the last picture: nothing more
    harness::advance(3.0);
    EXPECT_EQ(record.heard.size(), 2u);
}

TEST_F(FrameTimerTest, StopHoldsTheTimerAndTheOwnersActionsWhereTheyWereAndStartGoesOn) {
    timer->setFrameFile(pictures);
    plant->addComponent(timer);
    timer->setDelayPerUnit(2.0f);
    timer->start();
    plant->runAction(eng::MoveBy::create(4.0f, {100, 0}));
    harness::advance(3.0);  // picture 0 at 2 s; one second toward picture 1
    EXPECT_EQ(indices(), (std::vector<int>{0}));
    timer->stop();
    const eng::Vec2 held = plant->getPosition();
    EXPECT_GT(held.x, 400);
    harness::advance(5.0);
    EXPECT_EQ(indices(), (std::vector<int>{0}));
    EXPECT_EQ(plant->getPosition(), held);
    double resumed = harness::now();
    timer->start();
    // Half of the 2 s period was used before the stop, so picture 1 is due 1 s after the restart;
    // a timer begun afresh would need 2 s and miss this window.
    harness::advance(1.1);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(record.last(FrameChange)->time - resumed, 1.0, 2.0 / 60);
    EXPECT_EQ(plant->getPosition(), eng::Vec2(500, 300));  // the move finished its last second
}

TEST_F(FrameTimerTest, StopPausesTheCrossFadeToo) {
    timer->setFrameFile(pictures);
    plant->addComponent(timer);
    timer->setDelayPerUnit(1.0f);
    timer->start();
    // About 0.05 s of the 0.2 s fade has run at the stop; the 0.3 s after the restart is more than
    // the remaining 0.15 s.
    harness::advance(1.05);
    eng::Node* first = nullptr;
    for (eng::Node* child : plant->getChildren())
        if (child->getName() == "changing") {
            first = child;
            break;
        }
    ASSERT_NE(first, nullptr);
    timer->stop();
    uint8_t held = first->getOpacity();
    EXPECT_LT(held, 255);
    harness::advance(1.0);
    EXPECT_EQ(first->getOpacity(), held);
    timer->start();
    harness::advance(0.3);
    EXPECT_EQ(first->getOpacity(), 255);
}

TEST_F(FrameTimerTest, APeriodShorterThanTheFadeNeverGoesPastTheLastPicture) {
    timer->setFrameFile({pictures[0], pictures[1]});
    plant->addComponent(timer);
    timer->setDelayPerUnit(0.05f);
    timer->start();
    // Twenty periods of 0.05 s fit in this second, yet only two indices and one end may be
    // reported, and the index has to rest at 1.
    harness::advance(1.0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(record.count(FrameChangeeEnd), 1u);
    EXPECT_EQ(timer->getCurrentIndex(), 1);
}

TEST_F(FrameTimerTest, ANodeThatIsNoSpriteKeepsItsPicturesWithTheLastOneOpaque) {
    eng::Node* bed = addNode({40, 40}, {100, 100});
    timer->setFrameFile({pictures[0], "missing/stage.png", pictures[1]});
    EXPECT_EQ(timer->getFrameCount(), 2u);  // the missing one has no place in the series
    bed->addComponent(timer);
    timer->setDelayPerUnit(0.5f);
    timer->start();
    harness::advance(1.5);
    std::vector<uint8_t> opacities;
    for (eng::Node* child : bed->getChildren())
        if (child->getName() == "changing") opacities.push_back(child->getOpacity());
    // A plain node has no texture to take over the last picture, so that child stays at 255 and
    // the earlier one at 0; a sprite owner ends with no such children.
    EXPECT_EQ(opacities, (std::vector<uint8_t>{0, 255}));
    EXPECT_EQ(bed->getOpacity(), 255);
}

TEST_F(FrameTimerTest, SettingThePicturesAgainStartsTheSeriesOver) {
    timer->setFrameFile({pictures[0]});
    eng::Node* bed = addNode({40, 40}, {100, 100});
    bed->addComponent(timer);
    timer->setDelayPerUnit(0.5f);
    timer->start();
    harness::advance(1.0);
    EXPECT_EQ(record.count(FrameChangeeEnd), 1u);
    timer->setFrameFile({pictures[1], pictures[2]});
    EXPECT_EQ(timer->getCurrentIndex(), -1);
    timer->start();
    harness::advance(1.5);
    // The record is not cleared between the two series: the first 0 is from the single picture,
    // and 0, 1 are from the new pair, counted from the beginning again.
    EXPECT_EQ(indices(), (std::vector<int>{0, 0, 1}));
}

}  // namespace
