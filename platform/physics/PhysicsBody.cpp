/*
 * Builds physics bodies from shape records and attaches them to nodes as a named component. The
 * create functions that take a geometry fill a PhysicsShape through shapeOf and pass it to
 * createWithShape: edge shapes as not dynamic; box, circle and polygon as dynamic. initWithShape
 * checks a record before it joins shapes_. A body is found again by COMPONENT_NAME, so
 * setPhysicsBody gives it that name before adding it, and getPhysicsBody looks it up by the same
 * name.
 */
#include "physics/PhysicsBody.h"

#include "core/Log.h"
#include "scene/Node.h"

namespace eng {
namespace {

PhysicsBody* createWithShape(const PhysicsShape& shape, bool dynamic) {
    return eng::create<PhysicsBody>(shape, dynamic);
}

// Null points or a count of zero or less leave the list empty rather than fail here; initWithShape
// then refuses the shape unless it is a circle, which is why createCircle can pass nullptr and 0.
PhysicsShape shapeOf(PhysicsShape::Type type, const Vec2* points, int count, const PhysicsMaterial& material) {
    PhysicsShape shape;
    shape.type = type;
    if (points && count > 0) shape.points.assign(points, points + count);
    shape.material = material;
    return shape;
}

// Corners run counter-clockwise from the lower left around the origin: a 40 x 20 size gives (-20,
// -10), (20, -10), (20, 10), (-20, 10).
std::vector<Vec2> boxCorners(const Size& size) {
    float w = size.width / 2, h = size.height / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

}  // namespace

bool PhysicsBody::init() {
    setName(COMPONENT_NAME);
    return true;
}

bool PhysicsBody::initWithShape(const PhysicsShape& shape) {
    // Least number of points for each type: two make a segment or an open chain, three a closed
    // outline. A circle has no points and is judged by its radius alone, so a radius of 0 is
    // refused.
    size_t needed = shape.type == PhysicsShape::Type::Circle        ? 0
                    : shape.type == PhysicsShape::Type::EdgeSegment ? 2
                    : shape.type == PhysicsShape::Type::EdgeChain   ? 2
                                                                    : 3;
    if (shape.points.size() < needed || (shape.type == PhysicsShape::Type::Circle && shape.radius <= 0)) {
        logError("PhysicsBody: a shape needs %zu points or a radius; none made", needed);
        return false;
    }
    shapes_.push_back(shape);
    return true;
}

PhysicsBody* PhysicsBody::create() { return eng::create<PhysicsBody>(); }

PhysicsBody* PhysicsBody::createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material,
                                          float border) {
    PhysicsShape shape = shapeOf(PhysicsShape::Type::EdgeChain, points, count, material);
    shape.borderWidth = border;
    return createWithShape(shape, false);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                            float border) {
    PhysicsShape shape = shapeOf(PhysicsShape::Type::EdgePolygon, points, count, material);
    shape.borderWidth = border;
    return createWithShape(shape, false);
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                            float border) {
    const Vec2 points[] = {a, b};
    PhysicsShape shape = shapeOf(PhysicsShape::Type::EdgeSegment, points, 2, material);
    shape.borderWidth = border;
    return createWithShape(shape, false);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    std::vector<Vec2> corners = boxCorners(size);
    PhysicsShape shape = shapeOf(PhysicsShape::Type::EdgeBox, corners.data(), 4, material);
    shape.borderWidth = border;
    // The corners stay centred on the origin; the offset is stored beside them, not added in.
    shape.offset = offset;
    return createWithShape(shape, false);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    std::vector<Vec2> corners = boxCorners(size);
    PhysicsShape shape = shapeOf(PhysicsShape::Type::Box, corners.data(), 4, material);
    shape.offset = offset;
    return createWithShape(shape, true);
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    PhysicsShape shape = shapeOf(PhysicsShape::Type::Circle, nullptr, 0, material);
    shape.radius = radius;
    shape.offset = offset;
    return createWithShape(shape, true);
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                        const Vec2& offset) {
    PhysicsShape shape = shapeOf(PhysicsShape::Type::Polygon, points, count, material);
    shape.offset = offset;
    return createWithShape(shape, true);
}

void setPhysicsBody(Node* node, PhysicsBody* body) {
    if (!node) return;
    RefPtr<PhysicsBody> keep(body);  // the body may be this node's or another's already
    // Whatever holds the name goes first, so the node never ends up with two bodies; with a null
    // body this removal is the whole effect.
    node->removeComponent(PhysicsBody::COMPONENT_NAME);
    if (body) {
        body->setName(PhysicsBody::COMPONENT_NAME);
        // A body still attached to another node is taken off it before the add, so that it has one
        // owner at a time.
        if (body->getOwner()) body->getOwner()->removeComponent(body);
        node->addComponent(body);
    }
}

PhysicsBody* getPhysicsBody(const Node* node) {
    // The cast also turns a component of another type stored under this name into null.
    return node ? dynamic_cast<PhysicsBody*>(node->getComponent(PhysicsBody::COMPONENT_NAME)) : nullptr;
}

}  // namespace eng
