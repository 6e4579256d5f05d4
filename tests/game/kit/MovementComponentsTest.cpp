// The further movement components driven by the harness clock: an endless strip, pictures changed
// by a progress, food fried in a pan, and the way left to a target.
#include "KitTest.h"
#include "RowName.h"
#include "common/component/ZRRect.h"
#include "kit/DistanceToTarget.h"
#include "kit/DragFryCommonent.h"
#include "kit/MoveForeverComponent.h"
#include "kit/PercentChangeComponent.h"

using namespace kit_test;
using eng::Vec2;

namespace {

// Components are attached to nodes on a bare screen, the harness clock is moved on, and the effect
// is read from positions, opacities and the events kept in the record. A strip scrolls by itself
// once its component is attached, a picture change moves only when it is given a progress, frying
// starts when the food is dropped in the pan, and the distance report needs a target and a start
// call. Speeds and limits are set before the component is attached, and listeners are added before
// the step whose events are counted. Times are compared with a small tolerance because work
// happens once a frame.
class MovementComponentsTest : public KitTest {};

TEST_F(MovementComponentsTest, AStripOfTwoCopiesMovesOneTileEveryTwoSecondsForEver) {
    eng::Sprite* strip = eng::Sprite::create(picture("strip.png", 200, 20));
    strip->setPosition(480, 320);
    screen->addChild(strip);
    auto* forever = make<MoveForeverComponent>();
    forever->setSpeed(100);
    // With the length left in, the strip would run at 300 points a second instead of 100, and
    // every sample below would be off.
    forever->setDirection({3, 0});  // any length: only the direction counts
    strip->addComponent(forever);
    record.listen(forever, {MoveForeverCallBack});
    // The copies exist as soon as the component is attached, before any frame. The same two
    // pointers are followed through the whole test, although the copies take turns at leading.
    eng::Node* current = forever->getCurrentCopy();
    eng::Node* next = forever->getNextCopy();
    ASSERT_TRUE(current && next);
    EXPECT_EQ(strip->getOpacity(), 0) << "the node stays as an invisible frame";
    // The copies sit in the strip's own coordinates, where its centre is (100, 10). At 2.5 s the
    // current copy has jumped back to 100 - 200 = -100 and moved 50 on, to -50, while the next one
    // has gone from 100 to 150.
    const Vec2 home{100, 10};

    struct Sample {
        double at;
        float current, next;
    };
    // Over the first 2 s the next copy trails one tile behind; over the next 2 s the current copy
    // starts a tile behind and the next one leads.
    const Sample samples[] = {{1.0, 200, 0}, {2.5, -50, 150}, {4.5, 150, -50}, {6.5, -50, 150}};
    double clock = 0;
    for (const Sample& s : samples) {
        // Sample times count from the start, so only the part not yet run is advanced. The
        // tolerance of 2 points is little more than one frame's step of 100 / 60 = 1.67.
        h::advance(s.at - clock);
        clock = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(current->getPosition().x, s.current, 2.0f);
        EXPECT_NEAR(next->getPosition().x, s.next, 2.0f);
        EXPECT_EQ(current->getPosition().y, home.y);
        EXPECT_EQ(next->getPosition().y, home.y);
    }
    const Heard* step = record.last(MoveForeverCallBack);
    ASSERT_TRUE(step);
    EXPECT_NEAR(step->data.value<Vec2>().x, 100.0f / 60, 0.01f);
    EXPECT_EQ(step->data.value<Vec2>().y, 0);
}

TEST_F(MovementComponentsTest, AWidgetStripMovesTwoClonesOfTheWidget) {
    eng::ui::ImageView* strip = eng::ui::ImageView::create(picture("band.png", 120, 20));
    strip->setPosition(480, 320);
    screen->addChild(strip);
    auto* forever = make<MoveForeverComponent>();
    forever->setSpeed(60);
    strip->addComponent(forever);
    auto* current = dynamic_cast<eng::ui::ImageView*>(forever->getCurrentCopy());
    auto* next = dynamic_cast<eng::ui::ImageView*>(forever->getNextCopy());
    ASSERT_TRUE(current && next) << "a widget is copied as its own kind";
    EXPECT_NE(current, next);
    EXPECT_EQ(current->getTextureName(), strip->getTextureName());
    EXPECT_EQ(current->getContentSize(), (eng::Size{120, 20}));
    const float startX = current->getPositionX();
    h::advance(1.0);
    // No direction was set, so this also fixes the default: to the right, 60 points in one second.
    EXPECT_NEAR(current->getPositionX() - startX, 60, 2.0f);
}

// The size is used only for plain nodes, since a sprite takes its size from its 40 x 40 picture.
// The last case has a size and a speed, so it gets as far as making copies and fails there.
struct StuckStripCase {
    const char* name;
    bool sprite;
    eng::Size size;
    float speed;
    const char* log;
};
const StuckStripCase kStuckStrips[] = {
    {"NoSize", false, {0, 0}, 100, "no size"},
    {"SpeedZero", true, {}, 0, "does not scroll"},
    {"SpeedBelowZero", true, {}, -5, "does not scroll"},
    {"NeitherSpriteNorWidgetNoCopies", false, {50, 50}, 100, "no copies"},
};

class StuckStripTest : public MovementComponentsTest, public ::testing::WithParamInterface<StuckStripCase> {};

TEST_P(StuckStripTest, AStripThatCannotRunDoesNotStart) {
    const StuckStripCase& c = GetParam();
    eng::Node* owner = c.sprite ? eng::Sprite::create(picture("s.png", 40, 40)) : eng::Node::create();
    if (!c.sprite) owner->setContentSize(c.size);
    screen->addChild(owner);
    auto* forever = make<MoveForeverComponent>();
    forever->setSpeed(c.speed);
    owner->addComponent(forever);
    h::advance(0.5);
    EXPECT_EQ(forever->getCurrentCopy(), nullptr);
    EXPECT_TRUE(h::logged(c.log));
}

INSTANTIATE_TEST_SUITE_P(Strips, StuckStripTest, ::testing::ValuesIn(kStuckStrips), RowName());

TEST_F(MovementComponentsTest, AProgressFadesThroughTheStagePictures) {
    eng::Sprite* food = eng::Sprite::create(picture("raw.png", 30, 30));
    food->setPosition(300, 300);
    screen->addChild(food);
    auto* change = make<PercentChangeComponent>();
    food->addComponent(change);
    record.listen(change, {FrameChange, FrameChangeeEnd});
    change->invoking(0.5f);
    EXPECT_TRUE(record.heard.empty()) << "no pictures yet: nothing changes";

    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) files.push_back(picture("stage" + std::to_string(i) + ".png", 30, 30));
    change->setFrameFile(files);
    const auto& sprites = change->getFrameSprites();
    ASSERT_EQ(sprites.size(), 4u);
    change->invoking(0.5f);
    // Halfway through, picture 1 is still fully shown and picture 2 has begun to appear over it,
    // so two neighbours overlap instead of one replacing the other at once.
    EXPECT_EQ(sprites[1]->getOpacity(), 255);
    EXPECT_EQ(sprites[2]->getOpacity(), 55);
    EXPECT_FLOAT_EQ(change->getCurrentPercent(), 0.5f);

    change->invoking(1);
    EXPECT_EQ(record.count(FrameChangeeEnd), 1u);
    // At the end the node takes over the last picture as its own texture and the helper child
    // goes, so nothing of the fade is left on it.
    EXPECT_EQ(food->getTexture(), eng::TextureCache::getInstance()->addImage(files[3]));
    EXPECT_EQ(food->getOpacity(), 255);
    EXPECT_EQ(food->getChildByName(PercentChangeComponent::CHANGING), nullptr);
}

// The food starts outside both areas. The pan spans (500, 250) to (600, 350) and the serving area
// (100, 50) to (200, 150), so the drags to (550, 300) and (150, 100) end in their centres. The
// name is what the harness uses to find the food.
class DragFryTest : public MovementComponentsTest {
protected:
    void SetUp() override {
        MovementComponentsTest::SetUp();
        food = eng::Sprite::create(picture("food.png", 40, 40));
        food->setPosition(200, 300);
        food->setName("food");
        screen->addChild(food);
        fry = make<DragFryCommonent>();
        fry->setFryLimit(ZRRect::create({{500, 250}, {100, 100}}));
        fry->setEndlimit(ZRRect::create({{100, 50}, {100, 100}}));
        fry->setFryTime(7);
        bar = eng::ui::LoadingBar::create();
        fry->setLoadingBar(bar);
        food->addComponent(fry);
        record.listen(fry, {FryOperateStart, FryOperatePause, fryOperateOk, fryOperateFailed, FryOperateEnd});
    }
    // Left to each test, because the number of pictures decides whether frying can start and when
    // each stage shows.
    void stages(int count) {
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) files.push_back(picture("fry" + std::to_string(i) + ".png", 40, 40));
        fry->setFryPath(files);
    }
    // Opacity of each stage picture, as the child sees them.
    std::vector<int> shown() const {
        std::vector<int> opacities;
        for (const auto& s : fry->getFrySprites()) opacities.push_back(s->getOpacity());
        return opacities;
    }
    eng::Sprite* food = nullptr;
    DragFryCommonent* fry = nullptr;
    eng::ui::LoadingBar* bar = nullptr;
};

TEST_F(DragFryTest, FoodFriesThroughItsStagesAndBurnsWhenLeftInThePan) {
    stages(4);
    h::drag("food", {550, 300});
    const double start = h::now();
    ASSERT_EQ(record.count(FryOperateStart), 1u);
    EXPECT_TRUE(bar->isVisible());
    h::frames(1);
    EXPECT_EQ(shown()[0], 255) << "picture 0 at the first frame";
    const double frame = 1.0 / 60;
    // Each wait is worked out from the start, so frames already run do not add up to an error: one
    // frame has passed here, which leaves exactly 1.75 s. The extra frame lets the change due at
    // that moment happen. With four pictures over 7 s, pictures 1 and 2 are full at 7 / 4 = 1.75 s
    // and 3.5 s, but the burnt one waits for the full 7 s.
    h::advance(1.75 + frame - (h::now() - start));
    EXPECT_EQ(shown()[1], 255);
    EXPECT_EQ(shown()[2], 0);
    h::advance(3.5 + frame - (h::now() - start));
    EXPECT_EQ(shown()[2], 255);
    ASSERT_EQ(record.count(fryOperateOk), 1u);
    EXPECT_NEAR(record.last(fryOperateOk)->time - start, 3.5, 2 * frame);
    EXPECT_TRUE(fry->isDone());

    h::advance(7.0 - frame - (h::now() - start));
    EXPECT_EQ(shown()[3], 0);
    h::frames(2);
    EXPECT_EQ(shown()[3], 255) << "burnt at 7 s";
    EXPECT_EQ(record.count(fryOperateFailed), 0u);
    // Burning and failing are separate moments: the failure comes about 0.4 s after the burnt
    // picture, and this wait ends just past it.
    h::advance(0.45);
    ASSERT_EQ(record.count(fryOperateFailed), 1u);
    EXPECT_NEAR(record.last(fryOperateFailed)->time - start, 7.4, 2 * frame);
    EXPECT_EQ(record.count(FryOperateEnd), 0u);
}

TEST_F(DragFryTest, DoneFoodTakenOutToTheServingAreaIsServed) {
    stages(4);
    h::drag("food", {550, 300});
    h::advance(4);
    ASSERT_TRUE(fry->isDone());
    h::drag("food", {150, 100});
    EXPECT_EQ(record.count(FryOperatePause), 1u) << "lifting it out stops the frying";
    EXPECT_EQ(record.count(FryOperateEnd), 1u);
    // About 9 s have now passed since the start, well beyond the 7.4 s at which food left in the
    // pan fails.
    h::advance(5);
    EXPECT_EQ(record.count(fryOperateFailed), 0u);
}

TEST_F(DragFryTest, OneStagePictureIsNotEnoughToFry) {
    stages(1);
    h::drag("food", {550, 300});
    EXPECT_EQ(record.count(FryOperateStart), 0u);
    EXPECT_TRUE(h::logged("two stage pictures"));
    h::advance(1);
}

TEST_F(MovementComponentsTest, TheWayToATargetIsReportedAsAShareOfTheFirstDistance) {
    eng::Node* node = addNode({20, 20}, {300, 250});
    auto* distance = make<DistanceToTarget>();
    node->addComponent(distance);
    record.listen(distance, {MoveDistancePercent});
    distance->startUpdate();
    EXPECT_TRUE(record.heard.empty()) << "no target: nothing to report";

    distance->setTargetRect({{600, 200}, {100, 100}});
    distance->pauseUpdate();
    // Starting again is what measures the first distance, and it reports 0 at once, without a
    // frame.
    distance->startUpdate();
    ASSERT_EQ(record.count(MoveDistancePercent), 1u);
    EXPECT_FLOAT_EQ(record.last(MoveDistancePercent)->data.value<float>(), 0);
    node->setPosition(450, 250);
    h::frames(1);
    // The distance runs to the nearest edge of the target, not its centre: from x 300 to 600 is
    // 300 points, and from 450 it is 150, which gives 0.5. Measured to the centre at 650 the share
    // would be about 0.43.
    EXPECT_FLOAT_EQ(record.last(MoveDistancePercent)->data.value<float>(), 0.5f);
    node->setPosition(650, 260);
    h::frames(1);
    EXPECT_FLOAT_EQ(record.last(MoveDistancePercent)->data.value<float>(), 1);
}

TEST_F(MovementComponentsTest, StartingInsideTheTargetReportsArrival) {
    eng::Node* node = addNode({20, 20}, {650, 250});
    auto* distance = make<DistanceToTarget>();
    distance->setTargetRect({{600, 200}, {100, 100}});
    node->addComponent(distance);
    record.listen(distance, {MoveDistancePercent});
    distance->startUpdate();
    ASSERT_EQ(record.count(MoveDistancePercent), 1u);
    // The first distance is 0 here, so there is no length to take a share of, and arrival has to
    // be reported as a plain 1.
    EXPECT_FLOAT_EQ(record.last(MoveDistancePercent)->data.value<float>(), 1);
}

}  // namespace
