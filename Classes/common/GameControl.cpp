/*
 * Drives the director's scene stack: changes go back to the root and replace it, pushes and pops
 * move by one scene, and the other layer calls add to or remove from the running scene.
 */
#include "common/GameControl.h"

namespace {
eng::Director* director() { return eng::Director::getInstance(); }
}  // namespace

void GameControl::changeLayer(eng::Layer* layer) {
    eng::Scene* scene = eng::Scene::create();
    if (layer) scene->addChild(layer);
    if (director()->getRunningScene()) {
        // Popping first leaves only the root to replace, so no older scene stays underneath.
        director()->popToRootScene();
        director()->replaceScene(scene);
    } else {
        director()->runWithScene(scene);
    }
}

void GameControl::pushBackLayer(eng::Layer* layer) {
    eng::Scene* running = director()->getRunningScene();
    if (layer && running) running->addChild(layer);
}

void GameControl::changeScene(eng::Scene* scene) {
    if (!scene) return;
    director()->popToRootScene();
    director()->replaceScene(scene);
}

void GameControl::pushBackScene(eng::Scene* scene) {
    if (scene) director()->pushScene(scene);
}

void GameControl::goToPreLayer(eng::Layer* layer) {
    eng::Scene* running = director()->getRunningScene();
    // Only a direct child of the running scene is removed; a layer with another parent is left
    // alone.
    if (layer && running && layer->getParent() == running) running->removeChild(layer, true);
}

void GameControl::goToPreScene() { director()->popScene(); }
