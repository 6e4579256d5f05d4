/*
 * Builds a layer from its class name, wraps it in a new scene and hands that to the director,
 * inside a transition if the entrance asks for one. The layer is checked before a scene is made,
 * so a failed call leaves the running scene in place.
 */
#include "common/OpenLayer.h"

#include <algorithm>
#include <iterator>

#include "common/DynObject.h"

namespace {

// The layers whose steps drop, pour or roll things under gravity.
const char* const physicsLayers[] = {"frenchFriesStep1Layer"};

// A cut has no transition, so the scene itself is returned and the duration goes unused; the color
// is read only for a fade.
eng::Scene* entered(eng::Scene* scene, const SceneEntrance& entrance) {
    switch (entrance.kind) {
        case SceneEntrance::Fade:
            return eng::TransitionFade::create(entrance.duration, scene, entrance.color);
        case SceneEntrance::PageTurn:
            return eng::TransitionPageTurn::create(entrance.duration, scene, false);
        case SceneEntrance::Cut:
            break;
    }
    return scene;
}

}  // namespace

bool needsPhysicsScene(const std::string& className) {
    return std::find(std::begin(physicsLayers), std::end(physicsLayers), className) != std::end(physicsLayers);
}

bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance) {
    DynObject* object = DynObject::createDynObject(className);
    auto* layer = dynamic_cast<eng::Layer*>(object);
    // A null object and an object of another type both fail the cast and end here.
    if (!layer) {
        // A registered class that is no layer (a component): a bare object is the caller's to free.
        if (object && !dynamic_cast<eng::Ref*>(object)) delete object;
        eng::log("%s: \"%s\" is not built, nothing opens", caller ? caller : "openLayer", className.c_str());
        return false;
    }
    eng::Scene* scene = needsPhysicsScene(className) ? eng::Scene::createWithPhysics() : eng::Scene::create();
    scene->addChild(layer);
    eng::Scene* arriving = entered(scene, entrance);
    auto* director = eng::Director::getInstance();
    if (entrance.push)
        director->pushScene(arriving);
    else
        director->replaceScene(arriving);
    return true;
}
