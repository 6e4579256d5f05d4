// The whole farm played like a child: dig, sow and water the nine plots, wait for the crops, pull
// them all, then the next button: the award, the curtain and the fries step on a first play with
// potatoes; no award with tomatoes; the map, without a curtain, once the story is done.
#include "AdScript.h"
#include "FarmPlay.h"
#include "common/DynObject.h"
#include "physics/PhysicsWorld.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

namespace farm_test {
namespace {

class FarmStoryTest : public FarmTest {
protected:
    void growAndHarvest() {
        digAll();
        sowAll();
        waterAll();
        h::advance(kRipe);
        pullAll();
        h::advance(kPullToBasket);
    }

    // The fries step behind the curtain with a white fade into a physics scene.
    void expectFriesStep() {
        ASSERT_FALSE(h::sceneChanges().empty());
        const h::SceneChange& change = h::sceneChanges().back();
        EXPECT_EQ(change.layerClass, "frenchFriesStep1Layer");
        EXPECT_EQ(change.transition, "Fade");
        EXPECT_FLOAT_EQ(change.duration, 0.8f);
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_NE(running->getPhysicsWorld(), nullptr);
    }
};

TEST_F(FarmStoryTest, FirstPlayWithPotatoesEndsWithTheAwardTheCurtainAndTheFriesStep) {
    open(true, false);
    const size_t start = h::soundMark();

    digAll();
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        EXPECT_EQ(stateName(i), "seedbag" + std::to_string(i));
        EXPECT_NE(plot(i)->getChildByName("newHole"), nullptr);
    }
    h::advance(0.6);
    EXPECT_FALSE(shown("shovel"));  // nine holes: the shovel has flown off

    sowAll();
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        EXPECT_EQ(stateName(i), "wateringcan" + std::to_string(i));
        EXPECT_NE(crop(i), nullptr);
    }
    h::advance(0.6);
    EXPECT_FALSE(shown("seedbag"));
    EXPECT_FALSE(shown("basket"));  // nothing grows before it is watered

    waterAll();
    h::advance(0.6);
    EXPECT_FALSE(shown("wateringcan"));
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) EXPECT_EQ(stateName(i), "");

    h::advance(kRipe);
    EXPECT_TRUE(shown("basket"));
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        auto* ripe = dynamic_cast<eng::Sprite*>(crop(i));
        ASSERT_NE(ripe, nullptr);
        EXPECT_NE(eng::TextureCache::getInstance()->getTextureFilePath(ripe->getTexture()).find("/potato.png"),
                  std::string::npos);
    }

    pullAll();
    h::advance(kPullToBasket);
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        EXPECT_TRUE(shown("potato1_" + std::to_string(i))) << i;
        EXPECT_FALSE(shown("tomato1_" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(shown("btn_next"));
    const std::vector<std::string> farmSounds = h::soundsSince(start);
    EXPECT_EQ(count(farmSounds, "sound/Spill corn kernal.mp3"), 9);
    EXPECT_EQ(count(farmSounds, "sound/lachang.mp3"), 9);
    EXPECT_EQ(count(farmSounds, "sound/done.mp3"), 1);  // the full basket

    const size_t tapped = h::soundMark();
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(1.0);
    EXPECT_TRUE(shown("award"));
    h::advance(3.2);  // the seven packets land
    EXPECT_EQ(count(h::soundsSince(tapped), "sound/choose.mp3"), 7);
    EXPECT_EQ(count(h::soundsSince(tapped), "sound/done.mp3"), 1);

    h::advance(3.5 + 2.5 + 0.1);  // the wait after the last packet, then the leaving delay
    EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);  // the curtain is up
    EXPECT_EQ(h::layerClass(), "meadowCarrotLayer");
    h::advance(4.0);  // no ad answers: the curtain gives up and runs the continuation
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    expectFriesStep();
}

TEST_F(FarmStoryTest, TomatoesGetNoAwardAndLeaveThroughTheCurtain) {
    open(false, false);
    EXPECT_FALSE(shown("btn_seedbag"));
    EXPECT_TRUE(shown("btn_seedbag1"));
    growAndHarvest();
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) EXPECT_TRUE(shown("tomato1_" + std::to_string(i))) << i;

    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(2.4);
    EXPECT_FALSE(shown("award"));
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    h::advance(0.2);  // 2.5 s after the tap
    EXPECT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);
    h::advance(4.0);
    expectFriesStep();
}

// The network has an interstitial ready as the farm leaves: it covers the game, and once the child
// has closed it the fries step follows at once, without waiting out the curtain.
TEST_F(FarmStoryTest, AnInterstitialAtTheStepChangeIsWatchedAndTheFriesStepFollowsItsClose) {
    open(false, false);
    growAndHarvest();
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(2.6);
    ASSERT_NE(AdLoadingLayerBase::s_currentInstance, nullptr);
    const size_t changes = h::sceneChanges().size();
    expectDone(script::AdScript().interstitialAtTheCurtain(2.0));
    const double closedAt = h::now();
    h::frames(2);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    ASSERT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_LE(h::sceneChanges().back().time, closedAt + 2.0 / 60 + 1e-9);
    h::advance(5.0);
    expectFriesStep();
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(showRequests(kTypeInterstitialAds), 1);
}

TEST_F(FarmStoryTest, OnceTheStoryIsDoneTheFarmGoesBackToTheMapWithoutACurtain) {
    open(true, true);
    growAndHarvest();
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(2.4);
    EXPECT_FALSE(shown("award"));  // potatoes, but the story is over
    h::advance(0.2);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
    std::optional<h::TransitionInfo> fade = h::transition();
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->kind, "Fade");
    EXPECT_FLOAT_EQ(fade->duration, 0.8f);
    EXPECT_EQ(fade->color, eng::Color3B::WHITE);
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
}

}  // namespace
}  // namespace farm_test
