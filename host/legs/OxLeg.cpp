// The ox station: on the first play the story comes from the fries eating step (or, while the
// fries are not built, the script opens the ox the way that step will); the child meets the five
// wishes, one with a wrong tool first, and taps the next button: the curtain and the meat step.
// From the map the child plays it through to the next button, which brings back the map.
#include <cstdio>
#include <string>

#include "OxScript.h"
#include "PlayThrough.h"
#include "Player.h"
#include "common/AdLoadingLayerBase.h"
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "eng.h"
#include "farm/NiuMakeLayer.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host {

namespace {

constexpr float eatingPageTurn = 1.2f;
constexpr double mapFade = 0.8;
constexpr double curtainWait = 4.0;  // no ad answers: the curtain gives up after 3 s
constexpr double fadeToNext = 1.2;
// The story before the ox, in order; the eating step is in the developer scene list only.
const char* const storyBeforeOx[] = {"meadowCarrotLayer", "frenchFriesStep1Layer", "frenchFriesStep2Layer",
                                     "frenchFriesDecLayer", "frenchFriesEatLayer"};

void note(const std::string& text) {
    std::printf("          %s\n", text.c_str());
    std::fflush(stdout);
}

bool built(const std::string& step) {
    return DynObject::isRegistered(step) || MainScene::getSceneCreates().count(step) > 0;
}

// As the fries eating step will open the ox: the layer alone in a new scene, a 1.2 s page turn.
void openAsTheEatingStepWill() {
    std::string missing;
    for (const char* step : storyBeforeOx)
        if (missing.empty() && !built(step)) missing = step;
    note("script: " + missing + " is not built yet; the ox opens as the fries eating step will open it");
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(NiuMakeLayer::create());
    eng::Director::getInstance()->replaceScene(eng::TransitionPageTurn::create(eatingPageTurn, scene, false));
}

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
    if (!DynObject::isRegistered("NiuMakeLayer")) return true;
    if (h::layerClass() != "NiuMakeLayer") openAsTheEatingStepWill();
    if (!player.waitFor("NiuMakeLayer", 2.0)) return false;
    player.advance(eatingPageTurn);
    if (!playStation(player, true)) return false;
    player.advance(0.3);
    player.picture("ox-curtain");
    player.advance(curtainWait);
    if (!DynObject::isRegistered("TouchMeatLayer")) {
        if (!h::logged("\"TouchMeatLayer\" is not built")) {
            player.fail("the ox's way on neither opened the meat step nor said it is not built");
            return false;
        }
        note("ox: TouchMeatLayer is not built yet");
        return true;
    }
    return player.waitFor("TouchMeatLayer", fadeToNext);
}

bool playOxFromMap(Player& player) {
    player.advance(mapFade);
    if (!playStation(player, false)) return false;
    return player.waitFor("MapLayer", curtainWait + fadeToNext);
}

}  // namespace host
