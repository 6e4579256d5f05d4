/*
 * Changes what the director shows, either by switching whole scenes or by adding and removing
 * layers on the running one.
 */
#include "common/GameControl.h"

#include "common/OpenLayer.h"

namespace {
eng::Director* director() { return eng::Director::getInstance(); }
}  // namespace

void GameControl::changeLayer(eng::Layer* layer) {
    if (layer) director()->popToRootScene();
    openLayer("GameControl", layer);
}

void GameControl::pushBackLayer(eng::Layer* layer) {
    eng::Scene* running = director()->getRunningScene();
    if (layer && running) running->addChild(layer);
}

void GameControl::changeScene(eng::Scene* scene) {
    if (!scene) return;
    // Unwinds pushed scenes first, so the replacement takes the root's place and none stay beneath
    // it.
    director()->popToRootScene();
    director()->replaceScene(scene);
}

void GameControl::pushBackScene(eng::Scene* scene) {
    if (scene) director()->pushScene(scene);
}

void GameControl::goToPreLayer(eng::Layer* layer) {
    eng::Scene* running = director()->getRunningScene();
    // The parent check leaves layers of other scenes alone.
    if (layer && running && layer->getParent() == running) running->removeChild(layer, true);
}

void GameControl::goToPreScene() { director()->popScene(); }
