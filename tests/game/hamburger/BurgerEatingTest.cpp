// The burger eaten like a child eats it: the container flies in with input off, the first bite
// brings the mouth and makes room, a grid of bites eats it away and the end buttons come in; the
// next button leaves behind the curtain, eat-again and back give fresh steps, the camera opens
// the album.
#include "BurgerTest.h"
#include "TestPictures.h"
#include "common/AblumLayer.h"
#include "common/CheckEatPercent.h"
#include "common/EatSprite.h"
#include "common/meadowFoodData.h"
#include "hamburger/hamburgerFoodData.h"
#include "hamburger/hamburgerHamburgerEatLayer.h"

namespace burger_test {
namespace {

using script::BurgerScript;

const eng::Color4B kBurger{200, 80, 40, 255};

class BurgerEatingTest : public BurgerTest {
protected:
    // The decoration's picture as the decoration step leaves it (its container's size, here all
    // of it food), then the step opened as that step opens it.
    void openEating(bool withPicture = true) {
        if (withPicture) test_pictures::writePicture("Hamburger.png", 640, 470, kBurger);
        eating = open<hamburgerHamburgerEatLayer>();
    }
    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    static EatSprite* eater() {
        eng::Node* holder = h::find("eatContainer");
        for (eng::Node* child : holder ? holder->getChildren() : std::vector<eng::Node*>{})
            if (auto* eat = dynamic_cast<EatSprite*>(child)) return eat;
        return nullptr;
    }
    // Where the burger shows on screen: the middle of "eatContainer".
    static eng::Vec2 burgerMiddle() { return h::centreOf(h::find("eatContainer")); }
    int bites(size_t mark) const { return countSince(mark, "sound/eat 2.mp3"); }
    // Every report of the step's check, recorded as well as handled.
    void recordReports() {
        CheckEatPercent* check = eating->getEatCheck();
        std::function<void(float)> step = check->percentCallback;
        ASSERT_TRUE(step) << "reports start when the container has landed";
        check->percentCallback = [this, step](float share) {
            shares.push_back(share);
            step(share);
        };
    }
    void eatAll() {
        h::advance(BurgerScript::eatingEntrance);
        ASSERT_TRUE(child.biteAt(burgerMiddle()));
        h::advance(BurgerScript::roomMade);
        ASSERT_TRUE(child.biteAll());
        h::advance(2 * BurgerScript::checkReport);
    }

    hamburgerHamburgerEatLayer* eating = nullptr;
    std::vector<float> shares;
};

TEST_F(BurgerEatingTest, TapsDuringTheFlightDoNothingAndOnlyTheFirstBiteBringsTheMouth) {
    openEating();
    const double opened = h::now();
    while (!h::onScreen(burgerMiddle()) && h::now() < opened + BurgerScript::eatingEntrance) h::frames(1);
    EXPECT_FALSE(inputOn()) << "the container is flying in";
    size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap(burgerMiddle()));
    h::advance(opened + BurgerScript::eatingEntrance - h::now());
    EXPECT_EQ(bites(mark), 0);
    EXPECT_FALSE(shown("eat_zui"));
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown("title"));

    eng::Node* food = eater();
    ASSERT_NE(food, nullptr);
    const float before = food->getPositionX();
    mark = h::soundMark();
    ASSERT_TRUE(child.biteAt(burgerMiddle()));
    EXPECT_EQ(bites(mark), 1);
    EXPECT_TRUE(shown("eat_zui"));
    h::advance(BurgerScript::roomMade);
    EXPECT_FLOAT_EQ(food->getPositionX(), before - 100) << "the burger made room";
    ASSERT_TRUE(child.biteAt(burgerMiddle() + eng::Vec2(-60, 0)));
    h::advance(BurgerScript::roomMade);
    EXPECT_FLOAT_EQ(food->getPositionX(), before - 100) << "only at the first bite";

    // Each bite's crumb flies into the mouth and makes it chew, then it opens again.
    eng::Node* mouth = h::find("eat_zui");
    ASSERT_TRUE(child.biteAt(burgerMiddle() + eng::Vec2(-60, 40)));
    h::advance(1.0);
    EXPECT_FLOAT_EQ(mouth->getContentSize().height, 60) << "chewing";
    h::advance(0.3);
    EXPECT_FLOAT_EQ(mouth->getContentSize().height, 110) << "open again";
}

TEST_F(BurgerEatingTest, TheEndComesAboveEightySixPercentAndBitesGoOnWithoutReports) {
    openEating();
    h::advance(BurgerScript::eatingEntrance);
    recordReports();
    ASSERT_TRUE(child.biteAt(burgerMiddle()));
    h::advance(BurgerScript::roomMade);
    EXPECT_FALSE(shown("btn_next"));
    ASSERT_TRUE(child.biteAll());
    h::advance(2 * BurgerScript::checkReport);
    ASSERT_FALSE(shares.empty());
    EXPECT_GT(shares.back(), 0.86f);
    for (size_t i = 0; i + 1 < shares.size(); ++i) EXPECT_LE(shares[i], 0.86f) << "the end at the first above";
    EXPECT_TRUE(eating->isBurgerDone());
    h::advance(1.2);
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_TRUE(shown("eat_again"));
    const size_t reports = shares.size();
    const size_t mark = h::soundMark();
    ASSERT_TRUE(child.biteAt(burgerMiddle()));
    EXPECT_EQ(bites(mark), 1) << "biting still works";
    h::advance(2.0);
    EXPECT_EQ(shares.size(), reports) << "no further report";
}

// The slide that makes room for the mouth stays inside the measured area: moving food is not
// eaten food.
TEST_F(BurgerEatingTest, ABiteTakenBackAfterTheSlideReportsNothingEaten) {
    openEating();
    h::advance(BurgerScript::eatingEntrance);
    recordReports();
    h::press(burgerMiddle());
    h::advance(BurgerScript::roomMade);
    EXPECT_TRUE(shown("eat_zui"));
    h::cancel();
    h::advance(1.0);
    ASSERT_FALSE(shares.empty());
    // Nothing eaten, up to the edge pixels of a picture drawn a fraction of a point over; food
    // slid out of the area would count a hundred columns of 470 pixels.
    for (float share : shares) EXPECT_NEAR(share, 0, 0.002);
}

TEST_F(BurgerEatingTest, NextRecordsTheBurgerOnceAndLeavesForTheDrinksOnAFirstPlay) {
    openEating();
    eatAll();
    h::advance(1.2);
    ASSERT_TRUE(h::tap("btn_next"));
    ASSERT_TRUE(h::tap("btn_next"));
    EXPECT_TRUE(hamburgerFoodData::isMadeFood("Hamburger"));
    hamburgerFoodData::setModuleName("Popcornchicken");
    hamburgerFoodData::saveMakdeFood();
    hamburgerFoodData::setModuleName("Milk");
    hamburgerFoodData::saveMakdeFood();
    EXPECT_TRUE(hamburgerFoodData::isMadeAllFood()) << "the hamburger was kept once";
    h::advance(0.3);
    EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);
    h::advance(BurgerScript::curtainGivesUp + 1.5);
    EXPECT_EQ(h::layerClass(), "DrinkLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "PageTurn");
    EXPECT_FLOAT_EQ(h::sceneChanges().back().duration, 1.2f);
}

TEST_F(BurgerEatingTest, NextLeavesForTheMapOnceTheStoryHasBeenPlayed) {
    meadowFoodData::setIsDone(true);
    openEating();
    eatAll();
    h::advance(1.2);
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(0.3 + BurgerScript::curtainGivesUp + 1.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "Fade");
    EXPECT_FLOAT_EQ(h::sceneChanges().back().duration, 0.8f);
}

TEST_F(BurgerEatingTest, WithAFullScreenAdUpNoCurtainComesAndTheWayOnWaits) {
    openEating();
    eatAll();
    h::advance(1.2);
    h::adAnswers().fullScreenShowing = true;
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(4.0);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerEatLayer");
}

TEST_F(BurgerEatingTest, EatAgainAndBackGiveFreshStepsWithoutATransition) {
    openEating();
    eatAll();
    h::advance(1.2);
    ASSERT_TRUE(h::tap("eat_again"));
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerEatLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "");
    EXPECT_FALSE(shown("btn_next")) << "a fresh step";
    h::advance(BurgerScript::eatingEntrance);
    EXPECT_EQ(countOf<eng::Sprite>(eater()), 4) << "the same picture and the bun, with their darker copies";
    ASSERT_TRUE(h::tap("btn_pre"));
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerDecorationLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "");
}

TEST_F(BurgerEatingTest, WithoutTheDecorationsPictureOnlyTheBunIsEaten) {
    openEating(false);
    h::advance(BurgerScript::eatingEntrance);
    EXPECT_EQ(countOf<eng::Sprite>(eater()), 1) << "the bun base, no darker copy";
    const size_t mark = h::soundMark();
    ASSERT_TRUE(child.biteAt(h::centreOf(h::find("container"))));  // where the bun base stands
    EXPECT_EQ(bites(mark), 1);
}

TEST_F(BurgerEatingTest, TheCameraOpensTheMaskedAlbumOverAPictureWithoutTheButtons) {
    openEating();
    h::advance(BurgerScript::eatingEntrance);
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_camer"));
    h::frames(1);
    EXPECT_TRUE(shown("uiLayer")) << "shown again once the picture is taken";
    AblumLayer* album = nullptr;
    for (eng::Node* child : eating->getChildren())
        if ((album = dynamic_cast<AblumLayer*>(child))) break;
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getLocalZOrder(), 30);
    EXPECT_EQ(album->getMaskPath(), "UI/photo_mask.png");
    const std::vector<std::string> sounds = h::soundsSince(mark);
    EXPECT_EQ(count(sounds, "sound/general/pop_up_open.mp3"), 1);
    EXPECT_EQ(count(sounds, "sound/camera.mp3"), 1);
    h::advance(BurgerScript::albumIn);
    EXPECT_TRUE(inputOn()) << "the pop-up switched input back on";
    ASSERT_TRUE(h::tap("btn_close"));
    h::advance(BurgerScript::albumOut);
    EXPECT_EQ(countOf<AblumLayer>(), 0);
    EXPECT_TRUE(inputOn());
}

// The camera switches input off and leaves it to the pop-up; a pop-up whose scene file is
// missing has no entrance to wait for and gives input back at once.
TEST_F(BurgerEatingTest, AnAlbumWithoutItsSceneFileStillGivesInputBack) {
    openEating();
    h::advance(BurgerScript::eatingEntrance);
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->setResourceRoot(h::writablePath() + "nothing/");
    ASSERT_TRUE(h::tap("btn_camer"));
    h::advance(0.1);
    EXPECT_TRUE(h::logged("cannot load \"popLayer/albumLayer.csb\""));
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace burger_test
