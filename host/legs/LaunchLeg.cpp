// The launch: the library starts and shows its first scene.
#include "Boot.h"
#include "PlayThrough.h"
#include "Player.h"
#include "harness/Harness.h"

namespace host {

bool playLaunch(Player& player) {
    bootLibrary();
    player.advance(0.5);
    if (eng::harness::sceneChanges().empty()) {
        player.fail("the launch ran no first scene");
        return false;
    }
    player.picture("launch");
    return true;
}

}  // namespace host
