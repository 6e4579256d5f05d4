#pragma once
// The vegetable farm on a 960 x 640 screen, and a child's hands for it: choose a tool, drag it
// onto a plot, wait for the crops, pull them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AdLoadingLayerBase.h"
#include "eng.h"
#include "farm/meadowCarrotLayer.h"
#include "harness/Harness.h"
#include "shell/meadowFoodData.h"

namespace farm_test {

namespace h = eng::harness;

// Seconds from a drop to the end of each care step, with the 0.2 s return of the tool.
constexpr double kDig = 2.6 + 0.3;
constexpr double kSow = 1.1 + 0.3;
constexpr double kWater = 1.4 + 0.3;
constexpr double kToolFlyIn = 1.0;
constexpr double kRipe = 21.1;         // from the watering's end to a crop that can be pulled
constexpr double kPullToBasket = 3.6;  // from a pull to its slot in the basket

inline std::string plotName(int index) { return "soil" + std::to_string(index); }

class FarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        h::setUp({960, 640});
        eng::FileUtils::getInstance()->setSearchPaths({"stageart/"});
        meadowFoodData::setIsDone(false);
        meadowFoodData::setIsPotato(true);
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
    }
    void TearDown() override {
        h::tearDown();
        eng::FileUtils::getInstance()->setSearchPaths({});
        meadowFoodData::setIsDone(false);
        meadowFoodData::setIsPotato(true);
    }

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
        return soil ? soil->getChildByTag(meadowCarrotLayer::plotStateTag) : nullptr;
    }
    std::string stateName(int index) {
        eng::Node* state = stateOf(index);
        return state ? state->getName() : "(none)";
    }
    eng::Node* crop(int index) {
        eng::Node* soil = plot(index);
        return soil ? soil->getChildByName("seed") : nullptr;
    }

    void choose(const std::string& button) {
        ASSERT_TRUE(h::tap(button));
        h::advance(kToolFlyIn);
    }
    // The tool's middle dropped on the plot's middle.
    void dropOn(const std::string& tool, int index) { ASSERT_TRUE(h::drag(tool, h::centreOf(plot(index)))); }

    void careForAll(const std::string& button, const std::string& tool, double stepTime) {
        choose(button);
        for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
            dropOn(tool, i);
            h::advance(stepTime);
        }
    }
    void digAll() { careForAll("btn_shovel", "shovel", kDig); }
    void sowAll() { careForAll(potato() ? "btn_seedbag" : "btn_seedbag1", "seedbag", kSow); }
    void waterAll() { careForAll("btn_wateringcan", "wateringcan", kWater); }

    // A finger that takes the ripe crop and lifts it.
    void pull(int index) {
        eng::Node* ripe = crop(index);
        ASSERT_NE(ripe, nullptr);
        const eng::Vec2 from = h::centreOf(ripe);
        h::dragPath({from, from + eng::Vec2(0, 80)});
    }
    void pullAll(double between = 2.5) {
        for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
            pull(i);
            h::advance(between);
        }
    }

    bool potato() const { return meadowFoodData::getIsPotato(); }
    bool shown(const std::string& name) {
        eng::Node* node = h::find(name);
        return node && node->isVisible();
    }
    static size_t count(const std::vector<std::string>& sounds, const std::string& sound) {
        return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), sound));
    }

    meadowCarrotLayer* farm = nullptr;
};

}  // namespace farm_test
