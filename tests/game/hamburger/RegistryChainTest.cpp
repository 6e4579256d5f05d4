// The steps only the class registry names, opened by name from the meat choice: the pick stored
// before its presentation, four waves of ingredients, the egg's tap, stirring, three balls rolled
// into patties, and on to the frying step; each change a 1.8 s page turn without the curtain.
#include "BurgerTest.h"
#include "common/OpenLayer.h"
#include "common/component/TimerChangeComponent.h"
#include "hamburger/hamburgerHamburgerAddIngredients.h"
#include "hamburger/hamburgerHamburgerFoodData.h"
#include "hamburger/hamburgerHamburgerRollLayer.h"
#include "hamburger/hamburgerparticleLayer.h"

namespace burger_test {
namespace {

using script::BurgerScript;

class RegistryChainTest : public BurgerTest {
protected:
    static void expectPageTurnTo(const std::string& layer) {
        ASSERT_FALSE(h::sceneChanges().empty());
        const h::SceneChange& change = h::sceneChanges().back();
        EXPECT_EQ(change.layerClass, layer);
        EXPECT_EQ(change.transition, "PageTurn");
        EXPECT_FLOAT_EQ(change.duration, 1.8f);
        EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr) << "no curtain";
    }
    static std::string pictureOf(const std::string& name) {
        auto* sprite = dynamic_cast<eng::Sprite*>(h::find(name));
        return sprite && sprite->getTexture()
                   ? eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture())
                   : "";
    }
};

TEST_F(RegistryChainTest, TapsDuringTheMeatsEntranceAreNotDelivered) {
    ASSERT_TRUE(openLayer("test", "hamburgerHamburgerChooseLayer"));
    h::advance(0.1);
    EXPECT_FALSE(shown("pork"));
    // Pork jumps in first, then chicken, then beef; input is back when beef has landed.
    const struct {
        double at;
        const char* landed;
        const char* notYet;
    } entrance[] = {{0.7, "pork", "chicken"}, {1.35, "chicken", "beef"}, {2.0, "beef", nullptr}};
    for (const auto& step : entrance) {
        h::advance(step.at - h::now());
        EXPECT_TRUE(shown(step.landed)) << step.landed;
        if (step.notYet) {
            EXPECT_FALSE(shown(step.notYet)) << step.notYet;
        }
    }
    h::advance(0.5);
    ASSERT_TRUE(h::tap("pork"));  // beef is still in the air
    h::advance(0.5);
    EXPECT_EQ(hamburgerHamburgerFoodData::getFlavor(), "beef");
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerChooseLayer");
    h::advance(0.5);
    ASSERT_TRUE(h::tap("chicken"));
    EXPECT_EQ(hamburgerHamburgerFoodData::getFlavor(), "chicken") << "stored before the presentation";
    h::advance(1.0);
    EXPECT_EQ(countOf<hamburgerparticleLayer>(), 1);
    ASSERT_TRUE(h::tap("pork"));  // a second pick cannot happen
    h::advance(1.8);
    EXPECT_EQ(hamburgerHamburgerFoodData::getFlavor(), "chicken");
    expectPageTurnTo("hamburgerHamburgerAddIngredients");
}

// The egg's atlas gives the shell its two pictures: the first 0.6 s after the tap, the second
// once the egg has poured.
TEST_F(RegistryChainTest, TheEggCracksThroughTheTwoPicturesOfItsAtlas) {
    open<hamburgerHamburgerAddIngredients>();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* cracked = frames->getSpriteFrameByName("hamburger/Hamburger/PNG/hamburger_2/egg_fall1.png");
    eng::SpriteFrame* poured = frames->getSpriteFrameByName("hamburger/Hamburger/PNG/hamburger_2/egg_fall2.png");
    ASSERT_NE(cracked, nullptr);
    ASSERT_NE(poured, nullptr);
    EXPECT_FALSE(h::logged("has no texture"));

    h::advance(BurgerScript::ingredientsEntrance);
    for (const char* name : {"milk", "flavor"}) ASSERT_TRUE(child.pourIngredient(name)) << name;
    h::advance(BurgerScript::nextWave);
    ASSERT_TRUE(h::drag("egg", h::centreOf(h::find("limit"))));
    h::advance(BurgerScript::toPourPose);
    auto* shell = dynamic_cast<eng::Sprite*>(h::find("egg")->getChildByName("moving"));
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(h::tap("egg"));
    h::advance(0.55);
    EXPECT_FALSE(shell->isFrameDisplayed(cracked));
    h::advance(0.1);
    EXPECT_TRUE(shell->isFrameDisplayed(cracked));
    h::advance(0.25);
    EXPECT_TRUE(shell->isFrameDisplayed(cracked));
    h::advance(0.2);
    EXPECT_TRUE(shell->isFrameDisplayed(poured));
}

TEST_F(RegistryChainTest, FromTheMeatChoiceToTheFryingStep) {
    ASSERT_TRUE(openLayer("test", "hamburgerHamburgerChooseLayer"));
    ASSERT_TRUE(child.chooseMeat("chicken"));
    expectPageTurnTo("hamburgerHamburgerAddIngredients");
    EXPECT_NE(pictureOf("flavorInbowl").find("bowl_chicken.png"), std::string::npos);

    // The waves: the second comes only once both of the first have been poured, in either order.
    h::advance(BurgerScript::ingredientsEntrance);
    EXPECT_TRUE(shown("milk"));
    EXPECT_TRUE(shown("flavor"));
    EXPECT_FALSE(shown("egg"));
    ASSERT_TRUE(child.pourIngredient("flavor"));
    h::advance(BurgerScript::nextWave);
    EXPECT_FALSE(shown("egg")) << "milk is still to pour";
    ASSERT_TRUE(child.pourIngredient("milk"));
    h::advance(BurgerScript::nextWave);
    EXPECT_TRUE(shown("egg"));
    EXPECT_TRUE(shown("vanilla"));

    // The egg waits for its tap.
    ASSERT_TRUE(h::drag("egg", h::centreOf(h::find("limit"))));
    h::advance(2.0);
    EXPECT_FALSE(shown("eggInbowl"));
    EXPECT_TRUE(shown("finger")) << "the finger pulses on the egg";
    ASSERT_TRUE(h::tap("egg"));
    h::advance(1.3 + 0.1);
    EXPECT_TRUE(shown("eggInbowl"));
    h::advance(0.6);
    ASSERT_TRUE(child.pourIngredient("vanilla"));
    h::advance(BurgerScript::nextWave);
    for (const char* name : {"onion", "salt"}) ASSERT_TRUE(child.pourIngredient(name)) << name;
    h::advance(BurgerScript::nextWave);
    for (const char* name : {"pepper", "garlic"}) ASSERT_TRUE(child.pourIngredient(name)) << name;

    // Stirring through the chicken pictures.
    auto* stages = dynamic_cast<TimerChangeComponent*>(h::find("mixLayer")->getComponent("TimerChangeComponent"));
    ASSERT_NE(nullptr, stages);
    EXPECT_EQ(stages->getFrameCount(), hamburgerHamburgerFoodData::getMixPath().size());
    EXPECT_NE(hamburgerHamburgerFoodData::getMixPath().front().find("bowl_chicken0.png"), std::string::npos);
    ASSERT_TRUE(child.stir(3 * BurgerScript::secondsPerMixPicture + 0.4));
    EXPECT_FLOAT_EQ(h::find("mixLayer")->getScale(), 0.97f);
    h::advance(BurgerScript::mixEndToRolling);
    expectPageTurnTo("hamburgerHamburgerRollLayer");

    // Rolling: the ball never moves under the finger, and a resting finger pauses it.
    h::advance(BurgerScript::rollingEntrance);
    EXPECT_NE(pictureOf("meat0").find("board_chicken0.png"), std::string::npos);
    eng::Node* ball = h::find("meat0");
    const eng::Vec2 place = ball->getPosition();
    ASSERT_TRUE(child.rollBall(0, 3.0));
    EXPECT_EQ(ball->getPosition(), place);
    h::advance(5.0);  // lifted: nothing goes on
    EXPECT_FALSE(shown("meat1")) << "the first ball is not rolled yet";
    ASSERT_TRUE(child.rollBall(0, BurgerScript::rollingTime - 3.0 + 0.1));
    h::advance(BurgerScript::nextBall);
    EXPECT_TRUE(shown("meat1"));
    for (int i = 1; i < 3; ++i) {
        ASSERT_TRUE(child.rollBall(i));
        if (i < 2) h::advance(BurgerScript::nextBall);
    }
    h::advance(1.6 + 1.8 + 0.1);  // the last pose, the jumps
    EXPECT_EQ(countOf<hamburgerparticleLayer>(), 1);
    const eng::Size size = running()->getContentSize();
    const eng::Vec2 spots[] = {{0.5f, 0.7f}, {0.25f, 0.4f}, {0.75f, 0.4f}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(h::find("meat" + std::to_string(i))
                        ->getParent()
                        ->convertToWorldSpace(h::find("meat" + std::to_string(i))->getPosition())
                        .fuzzyEquals({spots[i].x * size.width, spots[i].y * size.height}, 1.0f))
            << i;
    h::advance(1.8 + 1.8 + 0.1);
    expectPageTurnTo("hamburgerHamburgerBakeLayer");
}

}  // namespace
}  // namespace burger_test
