// The vegetable farm on the first play: the child digs, sows and waters the nine plots, waits for
// the crops, pulls all nine into the basket and taps the next button; the award, the curtain and
// the first fries step (or, while that step is not built, the farm once the curtain has gone).
#include <cstdio>
#include <string>

#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/DynObject.h"
#include "farm/meadowCarrotLayer.h"
#include "harness/Harness.h"
#include "scene/Node.h"
#include "shell/meadowFoodData.h"

namespace h = eng::harness;

namespace host {

namespace {

constexpr double toolFlyIn = 1.0;
constexpr double digTime = 2.9, sowTime = 1.4, waterTime = 1.7;  // a care step and the tool's return
constexpr double ripeAfterWatering = 21.1;
constexpr double betweenPulls = 2.5;  // each crop gets a basket slot of its own
constexpr double toBasket = 3.6;

void note(const std::string& text) {
    std::printf("          %s\n", text.c_str());
    std::fflush(stdout);
}

std::string plot(int index) { return "soil" + std::to_string(index); }

bool careForAll(Player& player, const std::string& button, const std::string& tool, double stepTime) {
    if (!player.tap(button)) return false;
    player.advance(toolFlyIn);
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        eng::Node* soil = h::find(plot(i));
        if (!soil || !h::drag(tool, h::centreOf(soil))) {
            player.fail("no " + tool + " to drag onto " + plot(i));
            return false;
        }
        player.advance(stepTime);
    }
    return true;
}

bool pullAll(Player& player) {
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        eng::Node* soil = h::find(plot(i));
        eng::Node* crop = soil ? soil->getChildByName("seed") : nullptr;
        if (!crop) {
            player.fail("no crop grew on " + plot(i));
            return false;
        }
        const eng::Vec2 from = h::centreOf(crop);
        h::dragPath({from, from + eng::Vec2(0, 80)});
        player.advance(i == 4 ? 1.0 : betweenPulls);
        if (i == 4) {
            player.picture("farm-pulling");
            player.advance(betweenPulls - 1.0);
        }
    }
    return true;
}

bool waitUntilShown(Player& player, const std::string& name, double within) {
    for (double waited = 0; waited <= within; waited += 0.1) {
        eng::Node* node = h::find(name);
        if (node && node->isVisible()) return true;
        player.advance(0.1);
    }
    player.fail("no " + name + " within " + std::to_string(within) + " s");
    return false;
}

}  // namespace

bool playFarm(Player& player) {
    if (!DynObject::isRegistered("meadowCarrotLayer")) return true;
    if (!player.waitFor("meadowCarrotLayer", 1.0)) return false;
    const bool potato = meadowFoodData::getIsPotato();
    player.advance(1.0);
    player.picture("farm-tool-bar");

    if (!careForAll(player, "btn_shovel", "shovel", digTime)) return false;
    player.picture("farm-dug");
    if (!careForAll(player, potato ? "btn_seedbag" : "btn_seedbag1", "seedbag", sowTime)) return false;
    player.picture("farm-sown");
    if (!careForAll(player, "btn_wateringcan", "wateringcan", waterTime)) return false;
    player.picture("farm-watered");
    player.advance(ripeAfterWatering - 8.0);
    player.picture("farm-growing");
    player.advance(8.0);
    player.picture("farm-ripe");

    if (!pullAll(player)) return false;
    player.advance(toBasket);
    player.picture("farm-basket-full");

    if (!waitUntilShown(player, "btn_next", 3.0) || !player.tap("btn_next")) return false;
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
    if (!DynObject::isRegistered("frenchFriesStep1Layer")) {
        player.advance(4.0);
        note("farm: frenchFriesStep1Layer is not built yet");
        return true;
    }
    if (!player.waitFor("frenchFriesStep1Layer", 5.0)) return false;
    player.picture("fries-cutting");
    return true;
}

}  // namespace host
