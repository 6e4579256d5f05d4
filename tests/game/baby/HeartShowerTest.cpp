// The heart shower on the fixture room: six hearts jump out of the heart button, each is tapped
// and flies to the counter; the end of the room waits for the shower.
#include "BabyTest.h"

using namespace baby_test;

namespace {

constexpr double kInterval = 0.35, kJump = 2.0, kFlight = 0.6;
const std::string kFlyIn = "sound/general/ingredients_fly_in.mp3";

class HeartShowerTest : public BabyTest {
protected:
    eng::Node* heart(int i) const { return node("gold" + std::to_string(i)); }

    // The child taps a heart that waits, and it flies to the counter.
    void collect(int i) {
        h::tap(h::centreOf(heart(i)));
        h::advance(kFlight + 0.05);
    }

    // Starts a shower and waits until every heart waits for its tap.
    void showerAndWait() {
        rules()->getHearts(room);
        h::advance(5 * kInterval + kJump + 0.1);
    }

    float barPercent() const {
        auto* bar = dynamic_cast<eng::ui::LoadingBar*>(node("heartLoading"));
        return bar ? bar->getPercent() : -1;
    }
};

TEST_F(HeartShowerTest, SixHeartsComeOutAndEachTappedOneIsCounted) {
    openRoom();
    rules()->addCoin(20);
    rules()->addUILayer(room);
    const eng::Vec2 home = heart(2)->getPosition();
    const size_t mark = h::soundMark();
    const double start = h::now();
    rules()->getHearts(room);
    EXPECT_TRUE(rules()->isRewardShowing());

    h::advance(kInterval * 2 + 0.05);
    EXPECT_TRUE(heart(2)->isVisible());
    EXPECT_FALSE(heart(3)->isVisible());
    h::advance(5 * kInterval + kJump);
    const std::vector<double> launches = timesOf(kFlyIn, mark);
    ASSERT_EQ(launches.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(launches[i] - start, i * kInterval, 0.034) << i;
    EXPECT_EQ(timesOf("sound/coin.mp3", mark).size(), 1u);
    EXPECT_EQ(heart(2)->getPosition(), home);  // jumped back to its own place

    // A tap: 0.6 s to the counter, then counted, shown, and back home hidden.
    const size_t tapMark = h::soundMark();
    h::tap(h::centreOf(heart(2)));
    EXPECT_TRUE(node("heartContainer")->isVisible());
    h::advance(kFlight - 0.1);
    EXPECT_EQ(rules()->getCoin(), 20);
    h::advance(0.1 + 0.35);
    EXPECT_EQ(rules()->getCoin(), 21);
    EXPECT_FALSE(heart(2)->isVisible());
    EXPECT_EQ(heart(2)->getPosition(), home);
    EXPECT_EQ(textOf(node("pop_Text")), "21");
    EXPECT_NEAR(barPercent(), 21 * 90 / 50.0f + 10, 0.01);
    EXPECT_EQ(h::soundsSince(tapMark), (std::vector<std::string>{kFlyIn, "sound/general/draw_success.mp3"}));
    EXPECT_EQ(countOf<eng::ParticleSystem>(room), 1);

    // A tapped heart is done: a second tap where it waited counts nothing.
    h::tap(h::centreOf(heart(2)));
    h::advance(1);
    EXPECT_EQ(rules()->getCoin(), 21);
}

TEST_F(HeartShowerTest, TheRoomsEndWaitsForTheShowerUntilTheNextRoomDropsIt) {
    openRoom();
    rules()->addUILayer(room);  // in guide mode: the map button is hidden
    rules()->setIsGuide(false);
    rules()->setCurrentStep("FeedRoom");
    showerAndWait();
    rules()->endOneStep(room);
    EXPECT_EQ(rules()->getPendingStepLayer(), room);
    for (int i = 0; i < 5; ++i) collect(i);
    EXPECT_TRUE(rules()->isRewardShowing());
    collect(5);
    EXPECT_EQ(rules()->getCoin(), 6);
    // The sixth heart ended the shower, and the reward that follows (a scene runs) holds the end back.
    EXPECT_TRUE(rules()->isRewardShowing());
    EXPECT_EQ(rules()->getPendingStepLayer(), room);
    EXPECT_EQ(rules()->getWillAddCount("FeedRoom"), 0);
    EXPECT_FALSE(node("btn_map")->isVisible());

    rules()->setCurrentStep("SleepRoom");
    EXPECT_EQ(rules()->getPendingStepLayer(), nullptr);
    EXPECT_FALSE(rules()->isRewardShowing());
    EXPECT_EQ(rules()->getWillAddCount("FeedRoom"), 0);

    // Out of a shower the end runs at once and shows the map button.
    rules()->endOneStep(room);
    EXPECT_EQ(rules()->getWillAddCount("SleepRoom"), 1);
    EXPECT_TRUE(node("btn_map")->isVisible());
}

TEST_F(HeartShowerTest, ARewardIsShownOnlyWhileASceneRuns) {
    rules()->showReward();
    EXPECT_FALSE(rules()->isRewardShowing());
    openRoom();
    rules()->showReward();
    EXPECT_TRUE(rules()->isRewardShowing());
}

TEST_F(HeartShowerTest, MissingNodesAreSkippedAndTheShowerStillEnds) {
    openRoom();
    node("btn_heart")->getChildByName("gold3")->removeFromParent();
    // Without the heart button the hearts start at the room's origin; without the counter they land where they are.
    eng::Node* button = node("btn_heart");
    std::vector<eng::Node*> hearts;
    for (int i : {0, 1, 2, 4, 5}) {
        eng::Node* each = heart(i);
        const eng::Vec2 world = each->convertToWorldSpace(eng::Vec2::ZERO);
        each->retain();
        each->removeFromParent();
        room->addChild(each);
        each->setPosition(room->convertToNodeSpace(world));
        each->release();
        hearts.push_back(each);
    }
    button->setName("btn_heart_gone");
    node("pop_Text")->setName("pop_Text_gone");
    rules()->getHearts(room);
    h::frames(1);
    EXPECT_LT(hearts[0]->getPosition().distance(eng::Vec2::ZERO), 20);  // one frame into its jump
    h::advance(5 * kInterval + kJump);
    const eng::Vec2 waiting = hearts[1]->getPosition();
    for (eng::Node* each : hearts) {
        h::tap(h::centreOf(each));
        h::advance(kFlight + 0.05);
    }
    EXPECT_EQ(rules()->getCoin(), 5);
    EXPECT_EQ(hearts[1]->getPosition(), waiting);
    EXPECT_TRUE(rules()->isRewardShowing());  // ended, then the reward
    EXPECT_TRUE(h::logged("no \"gold3\" in the room"));
    EXPECT_TRUE(h::logged("no \"btn_heart\""));
    EXPECT_TRUE(h::logged("no \"pop_Text\""));
    EXPECT_EQ(textOf(node("pop_Text_gone")), "0");
}

TEST_F(HeartShowerTest, StartingOverMidShowerLeavesNothingPointingAtTheOldRules) {
    openRoom();
    rules()->setIsGuide(false);
    rules()->addUILayer(room);
    rules()->setCurrentStep("FeedRoom");
    rules()->getHearts(room);
    h::advance(kInterval + 0.05);  // two hearts out, four still to come
    rules()->endOneStep(room);
    rules()->reset();

    h::advance(5 * kInterval + kJump);
    for (int i = 0; i < 6; ++i) {
        collect(i);
        EXPECT_EQ(rules()->getCoin(), i + 1);
        EXPECT_EQ(textOf(node("pop_Text")), std::to_string(i + 1));
    }
    h::advance(0.3);
    EXPECT_NEAR(barPercent(), 6 * 90 / 50.0f + 10, 0.01);
    // The new rules never saw the old shower's end.
    EXPECT_EQ(rules()->getPendingStepLayer(), nullptr);
    EXPECT_EQ(rules()->getWillAddCount("FeedRoom"), 0);

    rules()->reset();
    ASSERT_TRUE(h::tap("btn_more"));
    ASSERT_TRUE(h::tap("btn_camer"));
    h::advance(0.5);
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.showMoreGame()"), 1);
    rules()->addCoin(2);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(meadowBabyCareLogic::heartChangeEvent);
    EXPECT_EQ(textOf(node("pop_Text")), "8");
}

}  // namespace
