#pragma once
// The physics world of a scene. Nothing in the game moves by simulation, so the world is a
// faithful record of what the game set up: gravity, debug drawing and bodies.
#include "core/Math.h"

namespace eng {

class Scene;

class PhysicsWorld {
public:
    static constexpr int DEBUGDRAW_NONE = 0, DEBUGDRAW_ALL = 0xffff;

    explicit PhysicsWorld(Scene* scene) : scene_(scene) {}
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setDebugDrawMask(int mask) { debugDrawMask_ = mask; }
    int getDebugDrawMask() const { return debugDrawMask_; }
    Scene* getScene() const { return scene_; }

private:
    Scene* scene_;
    Vec2 gravity_{0, -98.0f};
    int debugDrawMask_ = DEBUGDRAW_NONE;
};

}  // namespace eng
