// The drink station: on the first play the drink machine and the decoration step, whose second
// next button ends the story on the map; on the map, the drink spot plays it through again.
#include <cstdio>
#include <optional>
#include <string>

#include "DrinkScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host {

namespace {

void note(const std::string& text) {
    std::printf("          %s\n", text.c_str());
    std::fflush(stdout);
}

// The machine and the decoration, from the machine on screen to the map pushed at the end.
bool playStation(Player& player, const std::string& drinkName, int strawItem, const std::string& label) {
    const script::Child child([&player](double seconds) { player.advance(seconds); },
                              [&player, label](const std::string& moment) { player.picture(label + "-" + moment); });
    const script::DrinkScript drinks(child);
    if (!player.played(drinks.pourDrink(drinkName))) return false;
    if (!player.played(drinks.decorateAndDrink(drinkName, strawItem))) return false;
    if (!player.tap("btn_next")) return false;
    player.advance(0.3);
    if (!AdLoadingLayerBase::s_currentInstance) {
        player.fail("the drink step did not put the curtain up");
        return false;
    }
    player.picture(label + "-curtain");
    // The print of a scene change names no colour, so the end of the story says which it is.
    for (int frame = 0; frame < 4 * 60 && !h::transition(); ++frame) player.advance(1 / 60.0);
    if (std::optional<h::TransitionInfo> fade = h::transition())
        note("the story's end: the map pushed over " + h::sceneStack().front() + " through (" +
             std::to_string(fade->color.r) + ", " + std::to_string(fade->color.g) + ", " +
             std::to_string(fade->color.b) + ")");
    if (!player.waitFor("MapLayer", 4.0)) return false;
    if (!meadowFoodData::getIsDone()) {
        player.fail("the story ended on the map without its flag");
        return false;
    }
    return true;
}

}  // namespace

bool playDrinks(Player& player) {
    if (!player.waitFor("DrinkLayer", 6.0)) return false;
    return playStation(player, "cola", 5, "drink");
}

bool playDrinkReplay(Player& player) { return playStation(player, "lemon", 12, "replay-drink"); }

}  // namespace host
