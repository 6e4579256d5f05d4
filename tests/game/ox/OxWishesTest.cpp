// The ox's wishes played as tables of tool choices: the wish each choice answers, how many wishes
// are met and what the bar shows; a wrong tool's sign and a met wish's praise heart.
#include "OxFixture.h"
#include "RowName.h"

namespace ox_test {
namespace {

constexpr const char* kRight = "";  // the tool the ox wishes for

struct WishCase {
    const char* name;
    std::vector<std::string> choices;  // a tool, or kRight
};

class OxWishTable : public OxTest, public ::testing::WithParamInterface<WishCase> {};

TEST_P(OxWishTable, EachChoiceAnswersTheNextWishOfTheCycleAndOnlyRightToolsFillTheBar) {
    openAtFirstWish();
    int met = 0;
    std::string previous;
    const std::vector<std::string>& choices = GetParam().choices;
    for (size_t i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE("choice " + std::to_string(i));
        const std::string wish = ox.wishShown();
        EXPECT_EQ(wish, ox.tools[i % 4]);
        EXPECT_NE(wish, previous);
        previous = wish;
        const bool right = choices[i] == kRight || choices[i] == wish;
        const size_t mark = h::soundMark();
        if (right) {
            ASSERT_TRUE(ox.meetWish());
            ++met;
            EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
            EXPECT_EQ(soundsOf(mark, "sound/chijing.mp3"), 0);
        } else {
            ASSERT_TRUE(ox.chooseWrong(choices[i]));
            EXPECT_EQ(soundsOf(mark, "sound/chijing.mp3"), 1);
            EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 0);
        }
        EXPECT_FLOAT_EQ(barPercent(), met * 20.0f);
    }
    EXPECT_EQ(met, NiuMakeLayer::wishesToMeet);
    EXPECT_EQ(ox.wishShown(), "");  // the fifth wish met opens no other
    EXPECT_FALSE(shown("cloud"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OxWishTable,
    ::testing::Values(WishCase{"OnlyRightTools", {kRight, kRight, kRight, kRight, kRight}},
                      WishCase{"WrongAtTheFirstWish", {"water", kRight, kRight, kRight, kRight, kRight}},
                      WishCase{"AWrongToolOfEachKind",
                               {"grass", "hairbrush", "water", "forage", kRight, kRight, kRight, kRight, kRight}}),
    RowName());

TEST_F(OxTest, AWrongToolRaisesTheSignAndAMetWishThePraiseHeartEach200Points) {
    openAtFirstWish();
    eng::Node* sign = h::find("heart_0");
    eng::Node* heart = h::find("heart_1");
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(heart, nullptr);
    const eng::Vec2 signHome = sign->getPosition(), heartHome = heart->getPosition();

    ASSERT_TRUE(ox.choose("water"));  // the ox wants forage
    EXPECT_TRUE(shown("heart_0"));
    EXPECT_EQ(sign->getLocalZOrder(), 1000);
    h::advance(0.25 + 0.58 + 2.0 + ox.slack);  // faded in, pulsed, risen
    EXPECT_FLOAT_EQ(sign->getPositionY(), signHome.y + 200);
    EXPECT_FALSE(shown("heart_1"));
    h::advance(0.25 + ox.cloudOpen);
    EXPECT_EQ(sign->getPosition(), signHome);
    EXPECT_FALSE(shown("water"));  // the trough went with the sign
    EXPECT_FALSE(shown("scrollView_touch"));
    EXPECT_EQ(ox.wishShown(), "water");

    ASSERT_TRUE(ox.choose("water"));
    h::advance(ox.drink + 0.25 + 2.0 + 0.1);  // into the fade-out
    EXPECT_TRUE(shown("heart_1"));
    EXPECT_EQ(heart->getLocalZOrder(), 1000);
    EXPECT_FLOAT_EQ(heart->getPositionY(), heartHome.y + 200);
    EXPECT_FLOAT_EQ(barPercent(), 0);
    h::advance(0.25);
    EXPECT_EQ(heart->getPosition(), heartHome);
    h::advance(0.5 + 0.1);
    EXPECT_FLOAT_EQ(barPercent(), 20);
}

class OxWidePhoneTest : public OxTest {
protected:
    eng::Size frame() const override { return {2340, 1080}; }
};

TEST_F(OxWidePhoneTest, TheStationPlaysToItsNextButtonOnAWidePhone) {
    openAtFirstWish();
    EXPECT_TRUE(ox.playToNext());
}

}  // namespace
}  // namespace ox_test
