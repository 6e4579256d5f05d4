// A start-over answered yes while a step waits to leave by itself: whatever the step, its own way
// on never fires under the curtain, and the child lands on the home scene.
#include <functional>

#include "BurgerScript.h"
#include "DrinkScript.h"
#include "FriesScript.h"
#include "ShellFixture.h"
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "common/OpenLayer.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"

namespace {

using Fries = script::FriesScript;
using Burger = script::BurgerScript;
using Drink = script::DrinkScript;

struct Step {
    const char* layerClass;
    // From the step on screen to the moment it has begun leaving on its own timer.
    std::function<bool()> playToItsWayOn;
};
void PrintTo(const Step& step, std::ostream* out) { *out << step.layerClass; }

const Step kSteps[] = {
    {"frenchFriesStep1Layer", [] { return bool(Fries().cutThreeBatches()); }},
    {"frenchFriesStep2Layer",
     [] {
         const Fries child;
         if (!child.waitForHeat()) return false;
         h::advance(Fries::heatingToPlate);
         if (!child.plateOntoFryer() || !child.tipPlate(false)) return false;
         h::advance(Fries::tipToFrying + Fries::cooked);
         if (!child.pullColander()) return false;
         h::advance(Fries::pullToBurst);
         return true;
     }},
    {"TouchMeatLayer",
     [] {
         const Burger child;
         const double afterFifth =
             Burger::pieceToPlate + Burger::nextPieceIn - (Burger::betweenHits - Burger::hitLanding);
         h::advance(Burger::meatEntrance);
         for (int piece = 0; piece < 3; ++piece) {
             if (!child.poundPiece(piece)) return false;
             h::advance(piece < 2 ? afterFifth : 1.0);  // the last: its plate has jumped
         }
         return true;
     }},
    {"hamburgerCutHamburger",
     [] {
         const Burger child;
         h::advance(Burger::cutEntrance);
         if (!child.knifeOntoBun() || !child.pushKnife(420)) return false;
         h::advance(0.3);
         return true;
     }},
    {"hamburgerHamburgerDecorationLayer",
     [] {
         h::advance(Burger::decorationEntrance);
         const Burger child;
         if (!child.pickCategory("cheese") || !child.pickItem(1) || !child.pressTopBun()) return false;
         h::advance(0.2);
         return true;
     }},
    {"DrinkLayer",
     [] {
         h::advance(Drink::machineIn);
         if (!Drink().tapDrink("lemon")) return false;
         h::advance(Drink::cupFlight + Drink::pour + 0.2);
         return true;
     }},
};

class StartOverInEveryStepTest : public ShellFixture, public ::testing::WithParamInterface<Step> {
protected:
    // As the step before it opens it: by its registered name, or from the scene list for a step
    // its predecessor builds itself.
    static bool open(const char* layerClass) {
        if (DynObject::isRegistered(layerClass)) return openLayer("StartOverInEveryStepTest", layerClass);
        eng::Layer* layer = MainScene::createListedLayer(layerClass);
        if (layer) h::runLayer(layer);
        return layer;
    }
};

TEST_P(StartOverInEveryStepTest, TheStepsOwnWayOnNeverFiresAndTheChildLandsHome) {
    const Step& step = GetParam();
    GlobalControls::install();
    ASSERT_TRUE(open(step.layerClass));
    h::advance(0.1);
    ASSERT_EQ(h::layerClass(), step.layerClass);
    ASSERT_TRUE(step.playToItsWayOn());
    ASSERT_EQ(h::layerClass(), step.layerClass) << "the step still waits to leave";

    h::back();
    h::advance(0.3);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(0.5);
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    h::advance(12.0);  // past the step's own wait; the curtain gives up and runs the go-home

    std::vector<std::string> arrived;
    for (const auto& change : h::sceneChanges()) arrived.push_back(change.layerClass);
    EXPECT_EQ(arrived, (std::vector<std::string>{step.layerClass, "HomeLayer"}));
    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
}

INSTANTIATE_TEST_SUITE_P(EachStep, StartOverInEveryStepTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.layerClass); });

}  // namespace
