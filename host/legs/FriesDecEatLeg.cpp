// The fries box decorated and eaten on the first play, from the frying step's curtain: the fries
// fall into the box, a sauce, a skin and two stickers (one dragged), the saved box picture kept
// beside the pictures; then the sign, the bites until the end buttons come, the camera with the
// album pop-up, and the way on through the curtain to the ox.
#include <filesystem>
#include <string>

#include "FriesScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "french/frenchFoodData.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host {

namespace {

bool curtainUp() { return AdLoadingLayerBase::s_currentInstance != nullptr; }

// The decoration's saved picture, copied out of the writable folder for whoever looks.
void keepBoxPicture(Player& player) {
    std::error_code failed;
    std::filesystem::copy_file(h::writablePath() + "fileImage.png", player.outDir() + "/fileImage.png",
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) player.fail("no fileImage.png after the decoration's next button");
}

bool albumStop(Player& player) {
    if (!player.tap("btn_camer")) return false;
    player.advance(1.0);  // the pop-up comes in
    player.picture("fries-album");
    if (!player.tap("btn_close")) return false;
    player.advance(1.0);
    return true;
}

}  // namespace

bool playFriesDecEat(Player& player) {
    if (h::layerClass() != "frenchFriesDecLayer") return true;  // the fries did not come this far
    const script::Child child = player.child();
    const script::FriesScript fries(child);
    if (!player.played(fries.decorateBox())) return false;
    keepBoxPicture(player);

    if (!player.waitFor("frenchFriesEatLayer", script::FriesScript::pushToEating + 1.0)) return false;
    player.advance(script::FriesScript::eatingFoodIn);
    player.picture("fries-eating-sign");
    if (!player.played(fries.tapSign())) return false;
    player.advance(script::FriesScript::firstCountAfterTap);
    if (!player.played(fries.eatUntilDone(frenchFoodData::getSauceIndex() != -1))) return false;
    if (!albumStop(player)) return false;

    if (!player.tap("btn_next")) return false;
    for (double waited = 0; !curtainUp(); waited += 0.1) {
        if (waited > 2.0) {
            player.fail("the eating step did not put the curtain up");
            return false;
        }
        player.advance(0.1);
    }
    player.advance(0.3);
    player.picture("fries-eaten-curtain");
    // The ox's leg takes it from the page turn on, as when it opens the ox itself.
    for (double waited = 0; h::layerClass() != "NiuMakeLayer"; waited += 0.1) {
        if (waited > 6.0) {
            player.fail("the eating step's way on never opened the ox");
            return false;
        }
        player.advance(0.1);
    }
    return true;
}

}  // namespace host
