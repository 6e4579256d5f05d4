// The ox station: on the first play the story comes from the fries eating step; the child meets
// the five wishes, one with a wrong tool first, and taps the next button: the curtain and the meat
// step.
// From the map the child plays it through to the next button, which brings back the map.
#include <string>

#include "OxScript.h"
#include "PlayThrough.h"
#include "Player.h"

namespace host {

namespace {

constexpr float eatingPageTurn = 1.2f;
constexpr double mapFade = 0.8;
constexpr double curtainWait = 4.0;  // no ad answers: the curtain gives up after 3 s
constexpr double fadeToNext = 1.2;

// From the end of the entering transition to the tap on the next button, with a picture at each
// stage when `pictures`.
bool playStation(Player& player, bool pictures) {
    const script::Child child([&player](double seconds) { player.advance(seconds); },
                              [&player, pictures](const std::string& moment) {
                                  if (pictures) player.picture(moment);
                              });
    const script::OxScript ox(child);
    player.advance(2.5);
    if (pictures) player.picture("ox-walking-in");
    player.advance(script::OxScript::walkIn + script::OxScript::cloudOpen - script::OxScript::slack - 2.5);
    if (!player.played(ox.waitForWish(0.2)) || !player.played(ox.playToNext())) return false;
    return player.tap("btn_next");
}

}  // namespace

bool playOx(Player& player) {
    if (!player.waitFor("NiuMakeLayer", 2.0)) return false;
    player.advance(eatingPageTurn);
    if (!playStation(player, true)) return false;
    player.advance(0.3);
    player.picture("ox-curtain");
    player.advance(curtainWait);
    return player.waitFor("TouchMeatLayer", fadeToNext);
}

bool playOxFromMap(Player& player) {
    player.advance(mapFade);
    if (!playStation(player, false)) return false;
    return player.waitFor("MapLayer", curtainWait + fadeToNext);
}

}  // namespace host
