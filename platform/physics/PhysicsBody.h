/*
 * Declares the body component that holds a list of shapes next to plain settings such as velocity,
 * mass and bitmasks. The create functions check their shape through init, while the setters store
 * what they are given and work nothing out from it. The free functions at the end attach a body to
 * a node and find it again, both by COMPONENT_NAME.
 */
#pragma once
// A node's physics body: its shapes, material, flags and bitmasks, as the game set them up.
// The body is a component named "PhysicsBody", so the node retains it and one node has one body.
#include <string>
#include <vector>

#include "physics/PhysicsShape.h"
#include "scene/Component.h"

namespace eng {

class Node;

class PhysicsBody : public Component {
public:
    // The key for attaching and finding a body: one renamed after it was attached is no longer
    // found by getPhysicsBody.
    static constexpr const char* COMPONENT_NAME = "PhysicsBody";

    static PhysicsBody* create();  // no shape, dynamic
    static PhysicsBody* createEdgeChain(const Vec2* points, int count,
                                        const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                        float border = 1);  // open chain, static
    static PhysicsBody* createEdgePolygon(const Vec2* points, int count,
                                          const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                          float border = 1);  // closed chain, static
    // Static, with the two ends as its points.
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                          float border = 1);
    // Static; the four corners are centred on the body's origin, and the offset is stored beside
    // them.
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      float border = 1, const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                  const Vec2& offset = Vec2::ZERO);
    // Dynamic; a radius of zero or less fails the check in initWithShape.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                     const Vec2& offset = Vec2::ZERO);
    // Dynamic; needs at least three points.
    static PhysicsBody* createPolygon(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);

    bool init() override;
    bool initWithShape(const PhysicsShape& shape);  // false for a shape without points or radius
    // The order matters for failure: initWithShape runs only if init() succeeds, and a false from
    // either makes the whole init false.
    bool init(const PhysicsShape& shape, bool dynamic) {
        setDynamic(dynamic);
        return init() && initWithShape(shape);
    }

    Node* getNode() const { return getOwner(); }
    const std::vector<PhysicsShape>& getShapes() const { return shapes_; }
    // Appends a copy as it stands, without the checks of initWithShape. This may move the stored
    // shapes, so pointers to elements of getShapes() do not outlive it.
    void addShape(const PhysicsShape& shape) { shapes_.push_back(shape); }
    void removeAllShapes() { shapes_.clear(); }

    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool isDynamic() const { return dynamic_; }
    void setGravityEnable(bool enable) { gravityEnabled_ = enable; }
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setRotationEnable(bool enable) { rotationEnabled_ = enable; }
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setVelocity(const Vec2& velocity) { velocity_ = velocity; }
    const Vec2& getVelocity() const { return velocity_; }
    // Independent of the shapes: neither their number nor their material's density changes it.
    void setMass(float mass) { mass_ = mass; }
    float getMass() const { return mass_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    void setCategoryBitmask(int mask) { categoryBitmask_ = mask; }
    int getCategoryBitmask() const { return categoryBitmask_; }
    void setCollisionBitmask(int mask) { collisionBitmask_ = mask; }
    int getCollisionBitmask() const { return collisionBitmask_; }
    void setContactTestBitmask(int mask) { contactTestBitmask_ = mask; }
    int getContactTestBitmask() const { return contactTestBitmask_; }

    PhysicsBody() = default;

private:
    std::vector<PhysicsShape> shapes_;
    bool dynamic_ = true, gravityEnabled_ = true, rotationEnabled_ = true;
    Vec2 velocity_;
    float mass_ = 1;
    int tag_ = 0;
    // As a mask, -1 has all bits set, so a new body is in every category and collides with every
    // category, while 0 asks for no contact tests.
    int categoryBitmask_ = -1, collisionBitmask_ = -1, contactTestBitmask_ = 0;
};

// The node's body, replacing (and releasing) any body it had; null removes it.
void setPhysicsBody(Node* node, PhysicsBody* body);
// Null for a null node or one without a body.
PhysicsBody* getPhysicsBody(const Node* node);

}  // namespace eng
