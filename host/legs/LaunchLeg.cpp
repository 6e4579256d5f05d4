// The launch, and the activity's own trip to the background and back.
#include "Boot.h"
#include "PlayThrough.h"
#include "Player.h"
#include "harness/Harness.h"

namespace host {

bool playLaunch(Player& player) {
    bootLibrary(player.frame());
    player.advance(0.5);
    if (eng::harness::sceneChanges().empty()) {
        player.fail("the launch ran no first scene");
        return false;
    }
    player.picture("launch");
    return true;
}

bool playBackgroundAndBack(Player& player) {
    const std::string screen = eng::harness::layerClass();
    eng::harness::sendToBackground();
    const double before = eng::harness::now();
    player.advance(2.0);
    if (eng::harness::now() != before) {
        player.fail("the game went on in the background");
        return false;
    }
    eng::harness::bringToForeground();
    player.advance(0.5);
    player.picture("back-from-background");
    player.advance(4.0);  // the curtain gives up waiting for an ad after 3 s
    player.picture("after-the-curtain");
    if (eng::harness::layerClass() != screen) {
        player.fail("coming back from the background left " + screen);
        return false;
    }
    return true;
}

}  // namespace host
