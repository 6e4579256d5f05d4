// The hamburger line: the child pounds the three beef pieces, pours the oil and fries the three
// patties; behind the curtain the bun is cut, the burger decorated and eaten, and the next button
// leads on to the drink machine (or the map).
#include <string>

#include "BurgerScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/meadowFoodData.h"

namespace host {

namespace {

const char* const nextStep = "hamburgerCutHamburger";
const char* const decorationStep = "hamburgerHamburgerDecorationLayer";
const char* const eatingStep = "hamburgerHamburgerEatLayer";

// Behind the curtain the frying step opens bun cutting.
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
    return player.waitFor(nextStep, 2.0);
}

bool cutTheBun(Player& player, const script::BurgerScript& burger) {
    return player.played(burger.cutBun()) && player.waitFor(decorationStep, 0.1);
}

bool decorate(Player& player, const script::BurgerScript& burger) {
    if (!player.played(burger.decorateBurger())) return false;
    player.keepPicture("dec-saved", "Hamburger.png");
    return player.waitFor(eatingStep, 2.0);
}

// The burger eaten; on the first play the camera's album too. "btn_next" and the curtain lead to
// the drink machine through a page turn, or, once the story has been played, to the map.
bool eat(Player& player, const script::BurgerScript& burger) {
    if (!player.played(burger.eatBurger())) return false;
    const bool story = !meadowFoodData::getIsDone();
    if (story && !player.played(burger.takePhoto())) return false;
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
    const script::Child child = player.child();
    const script::BurgerScript burger(child);
    if (!player.played(burger.poundAll())) return false;
    if (!player.waitFor("hamburgerHamburgerBakeLayer", 1.0)) return false;
    if (!player.played(burger.fryAll())) return false;
    return throughTheCurtain(player) && cutTheBun(player, burger) && decorate(player, burger) && eat(player, burger);
}

}  // namespace host
