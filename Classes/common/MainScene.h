#pragma once
// The developer scene list: scene names with the factory of their layer, filled at load time.
// No screen of this game opens a menu of it; the list is only kept.
#include <functional>
#include <map>
#include <string>

#include "eng.h"

class MainScene : public eng::Layer {
public:
    using LayerFactory = std::function<eng::Layer*()>;

    ENG_CREATE_FUNC(MainScene)

    // An empty factory is ignored; the first registration of a name wins.
    static void registScene(const std::string& name, LayerFactory factory);
    // The list, built on first use, so registrations from any file in any order land in it.
    static const std::map<std::string, LayerFactory>& getSceneCreates();
    // A new layer of a listed scene, or null for a name that is not listed.
    static eng::Layer* createListedLayer(const std::string& name);

private:
    static std::map<std::string, LayerFactory>* sceneCreates;
    static std::map<std::string, LayerFactory>& sceneList();
};

// A static object whose only job is to put a scene into the developer scene list (written through
// the macros of "common/Registration.h").
struct SceneListEntry {
    SceneListEntry(const std::string& name, MainScene::LayerFactory factory);
};
