#pragma once
// The physics world of a scene. Nothing in the game moves by simulation, so the world is a
// faithful record of what the game set up: gravity, debug drawing and the bodies of its nodes.
#include <vector>

#include "core/Math.h"

namespace eng {

class PhysicsBody;
class Scene;

class PhysicsWorld {
public:
    static constexpr int DEBUGDRAW_NONE = 0, DEBUGDRAW_SHAPE = 1, DEBUGDRAW_JOINT = 2, DEBUGDRAW_CONTACT = 4,
                         DEBUGDRAW_ALL = 0xffff;

    explicit PhysicsWorld(Scene* scene) : scene_(scene) {}
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setDebugDrawMask(int mask) { debugDrawMask_ = mask; }
    int getDebugDrawMask() const { return debugDrawMask_; }
    bool isDebugDrawEnabled() const { return debugDrawMask_ != DEBUGDRAW_NONE; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    Scene* getScene() const { return scene_; }

    // The bodies of the scene's nodes, depth first in child order (the scene's own body first).
    std::vector<PhysicsBody*> getAllBodies() const;
    PhysicsBody* getBody(int tag) const;  // the first with the tag, or null

private:
    Scene* scene_;
    Vec2 gravity_{0, -98.0f};
    int debugDrawMask_ = DEBUGDRAW_NONE;
    float speed_ = 1;
};

}  // namespace eng
