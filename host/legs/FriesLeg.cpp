// The french fries on the first play, from the farm's way on: three batches of cutting (two
// tilted, one tapped), then frying left to burn once and, on the fresh step, saved in time; the
// curtain into the box decoration.
#include <string>

#include "FriesScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host {

namespace {

// Lets an entering transition finish, so the step's own timing starts.
void untilEntered(Player& player) {
    for (int frame = 0; frame < 240 && h::transition(); ++frame) player.advance(1.0 / 60);
}

bool waitWhileCurtain(Player& player, bool up, double within) {
    for (double waited = 0; (AdLoadingLayerBase::s_currentInstance != nullptr) != up; waited += 0.1) {
        if (waited > within) return false;
        player.advance(0.1);
    }
    return true;
}

}  // namespace

bool playFries(Player& player) {
    if (h::layerClass() != "frenchFriesStep1Layer") return true;  // the farm did not come this far
    untilEntered(player);
    const script::Child child = player.child();
    const script::FriesScript fries(child);
    if (!player.played(fries.cutThreeBatches())) return false;

    if (!player.waitFor("frenchFriesStep2Layer", script::FriesScript::burstToFrying + 1.0)) return false;
    untilEntered(player);
    if (!player.played(fries.fryBurnThenSave())) return false;

    if (!waitWhileCurtain(player, true, 3.0)) {
        player.fail("the frying step did not put the curtain up");
        return false;
    }
    player.advance(0.3);
    player.picture("fries-curtain");
    return player.waitFor("frenchFriesDecLayer", 5.0);
}

}  // namespace host
