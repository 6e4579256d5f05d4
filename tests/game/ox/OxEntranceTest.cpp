// The ox walks in: its moo, the walk back to its place, the list and the bar coming in, the first
// wish opening in the cloud; then the idle loop's moo every 10 s, silent while the ox eats or drinks.
#include "OxFixture.h"

namespace ox_test {
namespace {

TEST_F(OxTest, TheOxMoosAndWalksInThenTheListTheBarAndTheFirstWishComeIn) {
    const size_t mark = h::soundMark();
    open();
    const double start = h::now();
    eng::Node* holder = h::find("niuNode");
    eng::Node* list = h::find("ScrollView");
    eng::Node* bar = h::find("progressbar");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(bar, nullptr);
    const eng::Vec2 place = holder->getPosition() - eng::Vec2(1000, 0);
    const eng::Vec2 listPlace = list->getPosition(), barPlace = bar->getPosition();
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(shown("heart_0"));
    EXPECT_FALSE(shown("heart_1"));
    EXPECT_FALSE(shown("cicleStar"));
    EXPECT_EQ(h::find("finger")->getLocalZOrder(), 1000);
    EXPECT_EQ(h::find("manjer_up")->getLocalZOrder(), 100);

    h::advance(0.05);
    EXPECT_EQ(soundsOf(mark, "sound/niu.mp3"), 0);
    h::advance(0.1);
    ASSERT_EQ(soundsOf(mark, "sound/niu.mp3"), 1);
    EXPECT_NEAR(playTimes(mark, "sound/niu.mp3")[0] - start, 0.1, 0.02);
    EXPECT_GT(holder->getPositionX(), place.x + 900);

    h::advance(ox.walkIn - 0.15 - 0.1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(shown("cloud"));
    h::advance(0.1 + ox.slack);  // the walk has ended
    EXPECT_EQ(holder->getPosition(), place);
    EXPECT_TRUE(list->isVisible());
    EXPECT_LT(list->getPositionX(), listPlace.x);  // from the left
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(shown("cloud"));
    EXPECT_FALSE(shown("cloud1"));
    EXPECT_EQ(soundsOf(mark, "sound/general/ingredients_fly_in.mp3"), 1);

    h::advance(ox.cloudStep - 0.03);
    EXPECT_FALSE(shown("cloud1"));
    h::advance(0.06);
    EXPECT_TRUE(shown("cloud1"));
    h::advance(ox.cloudStep - 0.06);
    EXPECT_FALSE(shown("cloud_forage"));
    h::advance(0.06);
    EXPECT_TRUE(shown("cloud2"));
    EXPECT_TRUE(shown("cloud3"));
    EXPECT_EQ(ox.wishShown(), "forage");
    EXPECT_TRUE(shown("cicleStar"));
    EXPECT_EQ(h::find("cicleStar")->getPosition(), ox.toolBox("forage")->getPosition());

    h::advance(ox.listIn - 2 * ox.cloudStep - 0.03 + 0.1);  // the list has arrived, the bar follows
    EXPECT_EQ(list->getPosition(), listPlace);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->getPositionY(), barPlace.y);  // from the top
    EXPECT_EQ(soundsOf(mark, "sound/general/ingredients_fly_in.mp3"), 2);
    h::advance(ox.listIn);
    EXPECT_EQ(bar->getPosition(), barPlace);
    EXPECT_FLOAT_EQ(barPercent(), 0);
}

TEST_F(OxTest, TheIdleOxMoosEvery10SecondsIsSilentWhileEatingOrDrinkingAndMoosAtEachPraise) {
    open();
    const double start = h::now();
    const size_t mark = h::soundMark();
    h::advance(ox.walkIn + 26.4);  // so that the next idle moo (35.1 s) falls in the feeding
    std::vector<double> moos = playTimes(mark, "sound/niu.mp3");
    ASSERT_EQ(moos.size(), 4u);  // the walk's start, then the idle loop at 5.1, 15.1 and 25.1
    for (size_t i = 0; i < moos.size(); ++i) moos[i] -= start;
    EXPECT_NEAR(moos[0], 0.1, 0.05);
    EXPECT_NEAR(moos[1], 5.1, 0.05);
    EXPECT_NEAR(moos[2], 15.1, 0.05);
    EXPECT_NEAR(moos[3], 25.1, 0.05);

    // Feeding: not a moo from the chosen tool's arrival until the praise, which moos at once.
    ASSERT_EQ(ox.wishShown(), "forage");
    ASSERT_TRUE(ox.choose("forage"));
    const size_t feeding = h::soundMark();
    h::advance(ox.feed - 0.1);
    EXPECT_EQ(soundsOf(feeding, "sound/niu.mp3"), 0);
    h::advance(0.2);
    EXPECT_EQ(soundsOf(feeding, "sound/niu.mp3"), 1);
    EXPECT_EQ(soundsOf(feeding, "sound/big unicorn smile.mp3"), 1);

    h::advance(ox.praise + ox.cloudOpen + 4.0);  // the praise's moo plus 10 s falls in the drinking
    ASSERT_EQ(ox.wishShown(), "water");
    ASSERT_TRUE(ox.choose("water"));
    const size_t drinking = h::soundMark();
    h::advance(ox.drink - 0.1);
    EXPECT_EQ(soundsOf(drinking, "sound/niu.mp3"), 0);
    h::advance(0.2);
    EXPECT_EQ(soundsOf(drinking, "sound/niu.mp3"), 1);
}

}  // namespace
}  // namespace ox_test
