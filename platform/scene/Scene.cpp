/*
 * Sets up window-sized root nodes, placed without regard to their anchor, and ties an optional
 * physics world to the scene's lifetime. The size is read from the director once, at init.
 */
#include "scene/Scene.h"

#include "director/Director.h"
#include "physics/PhysicsWorld.h"

namespace eng {

Scene* Scene::create() { return eng::create<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* scene = new (std::nothrow) Scene();
    if (scene && scene->initWithPhysics()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    ignoreAnchor_ = true;
    anchor_ = Vec2::ANCHOR_MIDDLE;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    physicsWorld_ = new PhysicsWorld(this);
    return true;
}

// The world goes first, while the Node part of the scene still exists.
Scene::~Scene() { delete physicsWorld_; }

void Scene::cleanup() {
    if (cleanedUp_) return;
    // Set before the base call, so a cleanup that comes back here during it returns at once.
    cleanedUp_ = true;
    Node::cleanup();
}

Layer* Layer::create() { return eng::create<Layer>(); }

bool Layer::init() {
    ignoreAnchor_ = true;
    anchor_ = Vec2::ANCHOR_MIDDLE;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
