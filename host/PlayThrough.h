#pragma once
// The play-through: the library booted as the Java activity would, then the first-play story and
// every station, played like a child. Each leg is one stretch of the story.
#include <string>

#include "Boot.h"

namespace host {

class Player;

// Returns the process exit code: 0 when the whole story and every map spot played, on a device
// screen of `frame` pixels. Without pictures nothing is drawn or written.
int playThrough(const std::string& outDir, bool pictures = true, eng::Size frame = PHONE_FRAME);

// The legs, in story order; each returns false where the story stops short.
bool playLaunch(Player& player);
bool playLoading(Player& player);
bool playHome(Player& player);
bool playFarm(Player& player);
bool playFries(Player& player);        // from the farm's way on
bool playFriesDecEat(Player& player);  // the box decoration and eating, from the frying's way on
bool playOx(Player& player);           // from the fries eating step's way on
bool playBurger(Player& player);       // from the meat pounding on screen to the drink machine (or the map)
bool playDrinks(Player& player);       // ends the story on the map
bool playMap(Player& player);
bool playDrinkReplay(Player& player);        // from the map's drink spot to the map again
bool playBackgroundAndBack(Player& player);  // on whatever screen is up
bool playOxFromMap(Player& player);          // the ox opened by the map's spot, to its next button

}  // namespace host
