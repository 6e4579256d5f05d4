/*
 * Turns a class name or a finished layer into the running scene. The overload taking a name makes
 * the layer and passes it to the other, which chooses a plain or physics scene, adds the layer,
 * wraps the scene in a transition if asked, and pushes or replaces. The choice rests on a set of
 * class names that ScreenSceneNeed objects fill at load time. A failure returns false before the
 * director is touched, so the current scene stays.
 */
#include "common/OpenLayer.h"

#include <set>

#include "common/DynObject.h"

namespace {

// Never freed: filled by static initialisers in any order, read until exit.
std::set<std::string>& physicsScreens() {
    static auto* names = new std::set<std::string>();
    return *names;
}

eng::Scene* sceneFor(eng::Layer* layer, const SceneEntrance& entrance) {
    // Tested before the registration, so a screen registered as plain gets a physics world here
    // too.
    if (entrance.debugPhysics) {
        eng::Scene* scene = eng::Scene::createWithPhysics();
        scene->getPhysicsWorld()->setDebugDrawMask(eng::PhysicsWorld::DEBUGDRAW_ALL);
        return scene;
    }
    // A layer that is no DynObject has no class name to look up and gets a plain scene.
    auto* registered = dynamic_cast<DynObject*>(layer);
    const bool physics = registered && needsPhysicsScene(registered->getClassInfo()->getClassName());
    return physics ? eng::Scene::createWithPhysics() : eng::Scene::create();
}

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

ScreenSceneNeed::ScreenSceneNeed(const char* className, ScreenNeeds needs) {
    // Only physics screens are recorded, so a plain screen and an unknown name give the same
    // answer: no physics.
    if (needs == ScreenNeeds::PhysicsScene) physicsScreens().insert(className);
}

bool needsPhysicsScene(const std::string& className) { return physicsScreens().count(className) != 0; }

bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance) {
    DynObject* object = DynObject::createDynObject(className);
    // A cast across two separate bases of one object; it gives null both when nothing was made and
    // when the class is no layer.
    auto* layer = dynamic_cast<eng::Layer*>(object);
    if (!layer) {
        // A registered class that is no layer (a component): a bare object is the caller's to free.
        if (object && !dynamic_cast<eng::Ref*>(object)) delete object;
        if (DynObject::isRegistered(className))
            eng::log("%s: \"%s\" made no layer, nothing opens", caller ? caller : "openLayer", className.c_str());
        else
            eng::log("%s: no class is registered under \"%s\", nothing opens", caller ? caller : "openLayer",
                     className.c_str());
        return false;
    }
    return openLayer(caller, layer, entrance);
}

bool openLayer(const char* caller, eng::Layer* layer, const SceneEntrance& entrance) {
    if (!layer) {
        eng::log("%s: no layer to open, nothing opens", caller ? caller : "openLayer");
        return false;
    }
    eng::Scene* scene = sceneFor(layer, entrance);
    scene->addChild(layer);
    // For a cut this is the scene itself, otherwise the transition that carries it; the director
    // must get this one or the effect is lost.
    eng::Scene* arriving = entered(scene, entrance);
    auto* director = eng::Director::getInstance();
    if (entrance.push)
        director->pushScene(arriving);
    else
        director->replaceScene(arriving);
    return true;
}
