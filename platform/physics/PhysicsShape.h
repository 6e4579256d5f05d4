#pragma once
// The shapes a physics body is made of, kept as plain records: nothing collides here.
#include <vector>

#include "core/Math.h"

namespace eng {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
    constexpr bool operator==(const PhysicsMaterial&) const = default;
};
inline constexpr PhysicsMaterial PHYSICSBODY_MATERIAL_DEFAULT{0.1f, 0.5f, 0.5f};

struct PhysicsShape {
    enum class Type { EdgeSegment, EdgeChain, EdgePolygon, EdgeBox, Box, Circle, Polygon };

    Type type = Type::Box;
    std::vector<Vec2> points;  // in the body's space; a box keeps its four corners
    float radius = 0;          // circles
    float borderWidth = 0;     // edge shapes
    Vec2 offset;
    PhysicsMaterial material;

    bool isEdge() const { return type != Type::Box && type != Type::Circle && type != Type::Polygon; }
};

}  // namespace eng
