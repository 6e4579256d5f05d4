// The shell's stretches of the story: the loading intro, the home scene's play button and the
// curtain, then the map the story ended on and each of its touch spots.
#include <cstdio>
#include <string>

#include "PlayThrough.h"
#include "Player.h"
#include "common/meadowFoodData.h"
#include "harness/Harness.h"
#include "scene/Node.h"
#include "shell/GlobalControls.h"
#include "shell/MapStations.h"

namespace h = eng::harness;

namespace host {

namespace {

constexpr double homeIntro = 7.0;       // the play button has spun in and settled
constexpr double curtainAndFade = 5.0;  // the curtain's 3 s wait, then the scene's fade
constexpr double pageTurnHome = 6.0;    // the curtain, then the 1.2 s page turn

void note(const std::string& text) {
    std::printf("          %s\n", text.c_str());
    std::fflush(stdout);
}

// Play on a home scene that has just come in: the intro, the button, the curtain.
bool pressPlay(Player& player) {
    player.advance(homeIntro);
    if (!player.tap("btn_play")) return false;
    player.advance(0.3);
    player.picture("curtain");
    return true;
}

// As a child starts over: the back key (or, on a step that keeps the key, the home button) and
// "yes". False, having asked nothing, where the screen offers neither (the home scene's back key
// asks to leave the game instead).
bool askStartOver(Player& player) {
    if (h::layerClass() == "HomeLayer") return false;
    h::back();
    player.advance(0.5);
    eng::Node* home = h::find("btn_home");
    if (!h::find("btn_yes") && home && home->isVisible()) {
        player.tap("btn_home");
        player.advance(0.5);
    }
    return h::find("btn_yes") && player.tap("btn_yes");
}

// A new home scene: by starting over where the screen lets the child, else as the script's own
// step, through the same continuation the start-over runs.
bool toNewHome(Player& player) {
    if (!askStartOver(player)) {
        note("script: a new home scene from " + h::layerClass() + ", as starting over would give");
        GlobalControls::goHome();
    }
    return player.waitFor("HomeLayer", pageTurnHome);
}

bool backToMap(Player& player) {
    return toNewHome(player) && pressPlay(player) && player.waitFor("MapLayer", curtainAndFade);
}

// One touch spot: its burst, then its station.
bool playSpot(Player& player, const MapStation& station) {
    if (!player.tap(station.spot)) return false;
    player.advance(0.4);
    player.picture(std::string("map-") + station.spot);
    if (std::string(station.spot) == "hamburger_touch") return playBurger(player);  // it ends on the map
    if (!player.waitFor(station.stationClass, 3.5)) return false;
    player.picture(station.stationClass);
    if (station.stationClass == std::string("DrinkLayer")) return playDrinkReplay(player);
    if (station.stationClass == std::string("NiuMakeLayer")) return playOxFromMap(player);
    return backToMap(player);
}

}  // namespace

bool playLoading(Player& player) {
    if (!player.waitFor("LoadingLayer", 0.5)) return false;
    player.advance(2.5);
    player.picture("loading-girl-and-donuts");
    player.advance(3.0);
    player.picture("loading-all-foods");
    if (!player.waitFor("HomeLayer", 4.5)) return false;
    player.advance(3.5);
    player.picture("home-intro");
    player.advance(3.5);
    player.picture("home");
    return true;
}

bool playHome(Player& player) {
    if (!player.tap("btn_play")) return false;
    player.advance(0.3);
    player.picture("curtain");
    if (!player.waitFor("meadowCarrotLayer", curtainAndFade)) return false;
    player.picture("farm");
    return true;
}

bool playMap(Player& player) {
    // The story ended on the map; the child plays every spot from there.
    if (!player.waitFor("MapLayer", 1.0)) return false;
    player.advance(1.0);
    player.picture("map");
    for (const MapStation& station : MapStations::all())
        if (!playSpot(player, station)) return false;
    player.advance(2.0);
    player.picture("map-again");
    return true;
}

}  // namespace host
