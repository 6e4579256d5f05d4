#include "common/MainScene.h"

std::map<std::string, MainScene::LayerFactory>* MainScene::sceneCreates;

std::map<std::string, MainScene::LayerFactory>& MainScene::sceneList() {
    // Zero-initialised before any constructor runs, so an early registration still finds null.
    if (!sceneCreates) sceneCreates = new std::map<std::string, LayerFactory>();
    return *sceneCreates;
}

void MainScene::registScene(const std::string& name, LayerFactory factory) {
    if (!factory) return;
    sceneList().emplace(name, std::move(factory));
}

const std::map<std::string, MainScene::LayerFactory>& MainScene::getSceneCreates() { return sceneList(); }

eng::Layer* MainScene::createListedLayer(const std::string& name) {
    auto& list = sceneList();
    auto found = list.find(name);
    return found == list.end() ? nullptr : found->second();
}

SceneListEntry::SceneListEntry(const std::string& name, MainScene::LayerFactory factory) {
    MainScene::registScene(name, std::move(factory));
}
