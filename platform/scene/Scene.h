#pragma once
// The root of a node tree that the director runs. A scene may carry a physics world.
#include "scene/Node.h"

namespace eng {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();
    ~Scene() override;

    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }
    void cleanup() override;  // once: a scene that left the stack never runs again
    bool isCleanedUp() const { return cleanedUp_; }

protected:
    PhysicsWorld* physicsWorld_ = nullptr;
    bool cleanedUp_ = false;
};

// A full-screen node that ignores its anchor for positioning.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace eng
