// The hamburger line: the child pounds the three beef pieces, pours the oil and fries the three
// patties; behind the curtain the bun is cut, the burger decorated and eaten, and the next button
// leads on to the drink machine (or the map); while a step is not built, the story goes on with its
// next leg.
#include <cstdio>
#include <string>

#include "BurgerScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/DynObject.h"
#include "common/OpenLayer.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host {

namespace {

const char* const nextStep = "hamburgerCutHamburger";
const char* const decorationStep = "hamburgerHamburgerDecorationLayer";
const char* const eatingStep = "hamburgerHamburgerEatLayer";

void note(const std::string& text) {
    std::printf("          %s\n", text.c_str());
    std::fflush(stdout);
}

bool played(Player& player, const script::Result& result) {
    if (!result) player.fail(result.why());
    return static_cast<bool>(result);
}

// Behind the curtain the frying step opens bun cutting; while that step is not built, nothing
// opens and the story's next leg opens its own step the way that step's predecessor will.
bool throughTheCurtain(Player& player) {
    for (double waited = 0; !AdLoadingLayerBase::s_currentInstance; waited += 0.1) {
        if (waited > 3.0) {
            player.fail("the frying step did not put the curtain up");
            return false;
        }
        player.advance(0.1);
    }
    player.advance(0.3);
    player.picture("fry-curtain");
    player.advance(script::BurgerScript::curtainGivesUp);
    if (DynObject::isRegistered(nextStep)) return player.waitFor(nextStep, 2.0);
    note(std::string("frying: ") + nextStep + " is not built yet");
    return false;
}

bool cutTheBun(Player& player, const script::BurgerScript& burger) {
    if (!played(player, burger.cutBun())) return false;
    if (h::layerClass() == decorationStep) return true;
    note(std::string("bun cutting: ") + decorationStep + " is not built yet");
    return false;
}

bool decorate(Player& player, const script::BurgerScript& burger) {
    if (!played(player, burger.decorateBurger())) return false;
    player.keepPicture("dec-saved", "Hamburger.png");
    return player.waitFor(eatingStep, 2.0);
}

// The burger eaten; on the first play the camera's album too. "btn_next" and the curtain lead to
// the drink machine through a page turn, or, once the story has been played, to the map.
bool eat(Player& player, const script::BurgerScript& burger) {
    if (!played(player, burger.eatBurger())) return false;
    const bool story = !meadowFoodData::getIsDone();
    if (story && !played(player, burger.takePhoto())) return false;
    if (!player.tap("btn_next")) return false;
    player.advance(0.3);
    if (!AdLoadingLayerBase::s_currentInstance) {
        player.fail("the eating step did not put the curtain up");
        return false;
    }
    player.picture("eat-curtain");
    player.advance(script::BurgerScript::curtainGivesUp);
    return player.waitFor(story ? "DrinkLayer" : "MapLayer", 2.0);
}

}  // namespace

bool playBurger(Player& player) {
    if (!player.waitFor("TouchMeatLayer", 3.5)) return false;
    const script::Child child([&player](double seconds) { player.advance(seconds); },
                              [&player](const std::string& moment) { player.picture(moment); });
    const script::BurgerScript burger(child);
    if (!played(player, burger.poundAll())) return false;
    if (!player.waitFor("hamburgerHamburgerBakeLayer", 1.0)) return false;
    if (!played(player, burger.fryAll())) return false;
    if (!throughTheCurtain(player)) return !player.failed();
    if (!cutTheBun(player, burger)) return !player.failed();
    return decorate(player, burger) && eat(player, burger);
}

bool playMeatStation(Player& player) {
    if (!DynObject::isRegistered("NiuMakeLayer") && h::layerClass() != "TouchMeatLayer") {
        note("script: the ox is not built yet; TouchMeatLayer opens as the ox's way on will open it");
        eng::Director::getInstance()->popToRootScene();
        openLayer("play-through", "TouchMeatLayer", {SceneEntrance::Fade, 0.8f, eng::Color3B::WHITE});
    }
    return playBurger(player);
}

}  // namespace host
