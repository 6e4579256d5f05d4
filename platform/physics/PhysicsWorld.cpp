/*
 * Finds a scene's physics bodies by walking its node tree afresh on each call, so no list has to
 * be kept in step with the nodes.
 */
#include "physics/PhysicsWorld.h"

#include "physics/PhysicsBody.h"
#include "scene/Scene.h"

namespace eng {
namespace {

// The node must not be null, since its children are read without a check.
void collectBodies(const Node* node, std::vector<PhysicsBody*>& bodies) {
    if (PhysicsBody* body = getPhysicsBody(node)) bodies.push_back(body);
    for (const Node* child : node->getChildren()) collectBodies(child, bodies);
}

}  // namespace

std::vector<PhysicsBody*> PhysicsWorld::getAllBodies() const {
    std::vector<PhysicsBody*> bodies;
    if (scene_) collectBodies(scene_, bodies);
    return bodies;
}

PhysicsBody* PhysicsWorld::getBody(int tag) const {
    // Bodies start with tag 0, so a search for 0 can return one that was never tagged.
    for (PhysicsBody* body : getAllBodies())
        if (body->getTag() == tag) return body;
    return nullptr;
}

}  // namespace eng
