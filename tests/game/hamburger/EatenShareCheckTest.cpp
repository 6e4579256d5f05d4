// The eaten-share check on small fixture pictures: which pixels count, when it reports and what,
// what it draws, and that no scheduled check outlives the component.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "TestPictures.h"
#include "common/CheckEatPercent.h"

namespace h = eng::harness;

namespace {

uint64_t countOf(const std::vector<eng::Color4B>& pixels) {
    std::vector<unsigned char> rgba;
    for (const eng::Color4B& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(rgba.data(), static_cast<int>(pixels.size()), 1));
    return CheckEatPercent::calcute(image.get());
}

TEST(EatenShareCount, APixelCountsWhenItShowsAndTheCountStartsAtOne) {
    struct Case {
        const char* what;
        eng::Color4B pixel;
        uint64_t count;
    };
    const Case cases[] = {
        {"alpha 10", {200, 80, 40, 10}, 1},        {"alpha 11", {200, 80, 40, 11}, 2},
        {"pure black, opaque", {0, 0, 0, 255}, 1}, {"pure black, faint", {0, 0, 0, 11}, 1},
        {"one blue step", {0, 0, 1, 255}, 2},      {"white", {255, 255, 255, 200}, 2},
        {"transparent", {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(countOf({c.pixel}), c.count) << c.what;
    EXPECT_EQ(countOf({{9, 9, 9, 255}, {0, 0, 0, 255}, {9, 0, 0, 12}}), 3u);
    eng::Image empty;  // no rows at all
    EXPECT_EQ(CheckEatPercent::calcute(&empty), 1u);
    EXPECT_EQ(CheckEatPercent::calcute(nullptr), 1u);
}

class EatenShareCheckTest : public GameTest {
protected:
    // A 100 x 100 opaque picture with its corner at (0, 0) of a plain node at (300, 200) on the
    // screen; the check, on the screen layer, every 0.5 s, draws 200 x 200 from that node's origin.
    void SetUp() override {
        GameTest::SetUp();
        screen = eng::Layer::create();
        holder = eng::Node::create();
        holder->setPosition(300, 200);
        screen->addChild(holder);
        food = eng::Sprite::create(test_pictures::writePicture("food.png", 100, 100));
        food->setAnchorPoint({0, 0});
        holder->addChild(food);
        check = CheckEatPercent::create();
        check->setCheckPercent(0.5f);
        check->setRenderSize({200, 200});
        check->percentCallback = [this](float share) { shares.push_back(share); };
        screen->addComponent(check);
        h::runLayer(screen);
    }

    eng::Layer* screen = nullptr;
    eng::Node* holder = nullptr;
    eng::Sprite* food = nullptr;
    CheckEatPercent* check = nullptr;
    std::vector<float> shares;
};

TEST_F(EatenShareCheckTest, TheFirstCheckMeasuresAndLaterChecksReportTheShareGone) {
    check->addCheckNode(food);
    h::advance(0.5);
    EXPECT_TRUE(shares.empty()) << "the first check only measures";
    food->setScaleX(0.5f);  // half of it gone
    h::advance(0.5);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0], static_cast<float>(1.0 - 5001.0 / 10001.0));
    food->setVisible(false);  // all of it gone: just below 1
    h::advance(0.5);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_FLOAT_EQ(shares[1], static_cast<float>(1.0 - 1.0 / 10001.0));
    // Reset: the next check measures the full amount again.
    food->setVisible(true);
    check->reset();
    h::advance(0.5);
    EXPECT_EQ(shares.size(), 2u);
    h::advance(0.5);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_FLOAT_EQ(shares[2], 0);
}

TEST_F(EatenShareCheckTest, WithoutACheckNodeNothingIsMeasured) {
    h::advance(2.0);
    check->addCheckNode(nullptr);
    h::advance(2.0);
    EXPECT_TRUE(shares.empty());
    check->addCheckNode(food);
    h::advance(0.5);
    EXPECT_TRUE(shares.empty()) << "this first check measures";
    check->deletNode(1);  // past the end: nothing
    check->deletNode(0);
    h::advance(1.0);
    EXPECT_TRUE(shares.empty());
}

// Only what lies between the parent's origin and the render size counts.
TEST_F(EatenShareCheckTest, APartOutsideTheMeasuredAreaIsNotCounted) {
    check->addCheckNode(food);
    h::advance(0.5);
    food->setPosition(150, 150);  // three quarters out of the 200 x 200 area
    h::advance(0.5);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0], static_cast<float>(1.0 - 2501.0 / 10001.0));
    holder->setPosition(0, 0);  // where the parent sits on screen does not matter
    h::advance(0.5);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_FLOAT_EQ(shares[1], shares[0]);
}

TEST_F(EatenShareCheckTest, ARenderSizeBelowOnePointMeasuresNothing) {
    check->addCheckNode(food);
    for (eng::Size size : {eng::Size{0.5f, 200}, eng::Size{200, 0}}) {
        check->setRenderSize(size);
        h::advance(2.0);
        EXPECT_TRUE(shares.empty()) << size.width << " x " << size.height;
    }
    check->setRenderSize({200, 200});
    h::advance(1.0);
    EXPECT_EQ(shares.size(), 1u) << "measured, then one report";
}

// The scheduler holds the component only by a raw pointer: every way out takes the check off it,
// so no later call reaches a dead component (the sanitizers watch).
TEST_F(EatenShareCheckTest, NoCheckReachesAComponentThatIsRemovedDisabledOrDestroyed) {
    check->addCheckNode(food);
    h::advance(1.0);
    ASSERT_EQ(shares.size(), 1u);
    check->setEnabled(false);
    h::advance(1.0);
    EXPECT_EQ(shares.size(), 1u) << "disabled";
    check->setEnabled(true);
    h::advance(0.5);
    EXPECT_EQ(shares.size(), 2u) << "enabled again on stage";
    screen->removeComponent(check);  // the layer held the only reference
    check = nullptr;
    h::advance(2.0);
    EXPECT_EQ(shares.size(), 2u);

    // Off stage, enabling only marks it; its owner goes with it before it ever enters.
    eng::Node* offStage = eng::Node::create();
    offStage->retain();
    CheckEatPercent* waiting = CheckEatPercent::create();
    waiting->setCheckPercent(0.5f);
    waiting->addCheckNode(food);
    int calls = 0;
    waiting->percentCallback = [&calls](float) { ++calls; };
    offStage->addComponent(waiting);
    waiting->setEnabled(false);
    waiting->setEnabled(true);
    h::advance(2.0);
    offStage->release();  // the node and its component go
    h::advance(2.0);
    EXPECT_EQ(calls, 0);
}

// A node that enters with the check attached starts it; leaving the stage stops it.
TEST_F(EatenShareCheckTest, TheOwnerEnteringStartsTheCheckAndLeavingStopsIt) {
    CheckEatPercent* later = CheckEatPercent::create();
    later->setCheckPercent(0.5f);
    later->setRenderSize({200, 200});
    later->addCheckNode(food);
    int calls = 0;
    later->percentCallback = [&calls](float) { ++calls; };
    eng::Node* owner = eng::Node::create();
    owner->retain();
    owner->addComponent(later);
    h::advance(1.0);
    EXPECT_EQ(calls, 0) << "not on stage";
    screen->addChild(owner);
    h::advance(1.0);
    EXPECT_EQ(calls, 1);
    owner->removeFromParent();
    h::advance(2.0);
    EXPECT_EQ(calls, 1) << "off stage";
    owner->release();
    h::advance(1.0);
}

}  // namespace
