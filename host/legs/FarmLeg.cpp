// The vegetable farm on the first play: the child digs, sows and waters the nine plots, waits for
// the crops, pulls all nine into the basket and taps the next button; the award, the curtain with
// the interstitial the network has ready for it, and the first fries step.
#include <string>

#include "AdScript.h"
#include "FarmScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/DynObject.h"
#include "common/meadowFoodData.h"

namespace host {

bool playFarm(Player& player) {
    if (!DynObject::isRegistered("meadowCarrotLayer")) return true;
    if (!player.waitFor("meadowCarrotLayer", 1.0)) return false;
    const bool potato = meadowFoodData::getIsPotato();
    player.advance(1.0);
    player.picture("farm-tool-bar");

    const script::Child child = player.child();
    if (!player.played(script::FarmScript(child).growAndHarvest(potato))) return false;

    if (!player.played(child.waitUntilShown("btn_next", 3.0)) || !player.tap("btn_next")) return false;
    if (potato && !meadowFoodData::getIsDone()) {
        player.advance(2.0);
        player.picture("farm-award");
    }
    for (double waited = 0; !AdLoadingLayerBase::s_currentInstance; waited += 0.1) {
        if (waited > 12.0) {
            player.fail("the farm did not put the curtain up");
            return false;
        }
        player.advance(0.1);
    }
    player.advance(0.3);
    player.picture("farm-curtain");
    if (!player.played(script::AdScript(child).interstitialAtTheCurtain(2.0))) return false;
    return player.waitFor("frenchFriesStep1Layer", 5.0);
}

}  // namespace host
