/*
 * Lets the farm tests share one fixture: open() sets the two story flags, creates the farm and
 * runs it, after which the script child makes the moves and the lookups read the plots back from
 * the scene. A move hands its result to expectDone, which turns a refusal into a test failure with
 * the reason. A test calls open() first, because farm is null until then.
 */
#pragma once
// The vegetable farm on a 960 x 640 screen, played through the farm's child's script: choose a
// tool, drag it onto a plot, wait for the crops, pull them out.
#include <string>

#include "FarmScript.h"
#include "GameTest.h"
#include "common/AdLoadingLayerBase.h"
#include "common/meadowFoodData.h"
#include "farm/meadowCarrotLayer.h"

namespace farm_test {

namespace h = eng::harness;
using script::FarmScript;

constexpr double kDig = FarmScript::digTime;
constexpr double kSow = FarmScript::sowTime;
constexpr double kWater = FarmScript::waterTime;
constexpr double kToolFlyIn = FarmScript::toolFlyIn;
constexpr double kRipe = FarmScript::ripeAfterWatering;
constexpr double kPullToBasket = FarmScript::toBasket;

inline std::string plotName(int index) { return FarmScript::plotName(index); }

class FarmTest : public GameTest {
protected:
    // The farm as the home scene or the map opens it, its tool bar in.
    meadowCarrotLayer* open(bool potato = true, bool storyDone = false) {
        meadowFoodData::setIsPotato(potato);
        meadowFoodData::setIsDone(storyDone);
        farm = meadowCarrotLayer::create();
        EXPECT_NE(farm, nullptr);
        h::runLayer(farm);
        h::advance(1.0);
        return farm;
    }

    eng::Node* plot(int index) { return h::find(plotName(index)); }
    eng::Node* stateOf(int index) {
        eng::Node* soil = plot(index);
        // Looked up by tag, because the name changes with the state: "shovel3", then "seedbag3",
        // "wateringcan3" and finally empty.
        return soil ? soil->getChildByTag(meadowCarrotLayer::plotStateTag) : nullptr;
    }
    std::string stateName(int index) {
        eng::Node* state = stateOf(index);
        // "(none)" keeps a missing node apart from a growing plot, whose state name is the empty
        // string.
        return state ? state->getName() : "(none)";
    }
    eng::Node* crop(int index) {
        eng::Node* soil = plot(index);
        return soil ? soil->getChildByName("seed") : nullptr;
    }

    void choose(const std::string& button) { expectDone(child.choose(button)); }
    void dropOn(const std::string& tool, int index) { expectDone(child.dropOn(tool, index)); }
    void digAll() { expectDone(child.digAll()); }
    void sowAll() { expectDone(child.sowAll(potato())); }
    void waterAll() { expectDone(child.waterAll()); }
    void pull(int index) { expectDone(child.pull(index)); }
    void pullAll(double between = FarmScript::betweenPulls) { expectDone(child.pullAll(between)); }

    bool potato() const { return meadowFoodData::getIsPotato(); }
    bool shown(const std::string& name) {
        eng::Node* node = h::find(name);
        return node && node->isVisible();
    }

    // ASSERT_TRUE returns from this helper only, so after a refused move the test is marked failed
    // but its body goes on.
    static void expectDone(const script::Result& result) { ASSERT_TRUE(result) << result.why(); }

    FarmScript child;
    meadowCarrotLayer* farm = nullptr;
};

}  // namespace farm_test
