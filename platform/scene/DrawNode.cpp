/*
 * Records shapes and turns them into triangles anew on each draw. The draw methods all end in add,
 * which stores points with a dot radius or a stroke width, and draw picks disc, stroke or fill
 * from those two numbers. Shapes come out in the order they were added, so later ones cover
 * earlier ones. Coordinates stay in the node's space; the device scale only decides how finely
 * circles are cut.
 */
#include "scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "render/detail/RenderContext.h"

namespace eng {

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = eng::create<DrawNode>();
    if (node) node->lineWidth_ = defaultLineWidth;
    return node;
}

bool DrawNode::init() { return true; }

void DrawNode::add(Shape shape) {
    // Each stored shape has at least one point; draw relies on it when it reads points[0] and
    // computes count - 1.
    if (shape.points.empty()) return;
    shapes_.push_back(std::move(shape));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    add({{position}, radius, 0, true, color});
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    // A square centred on the position: size 4 at (10, 10) covers 8 to 12 on both axes.
    const float h = pointSize / 2;
    const Vec2 p = position;
    add({{{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}}, 0, 0, true, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The radius is half the stroke's thickness, and it is also the radius of the round ends.
    add({{from, to}, 0, radius * 2, false, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // The line width is copied into the shape, so a later setLineWidth leaves lines already added
    // as they are.
    add({{from, to}, 0, lineWidth_, false, color});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // Two points are let through: they have no area to fill, but a border still draws them as one
    // edge.
    if (!vertices || count < 2) return;
    std::vector<Vec2> points(vertices, vertices + count);
    if (fillColor.a > 0) add({points, 0, 0, true, fillColor});
    // Added after the fill, so the border lies over it. Doubling makes the border reach
    // borderWidth to each side of the edge: a width of 3 is stored as a stroke of 6, and draw
    // halves it back to 3.
    if (borderWidth > 0 && borderColor.a > 0) add({points, 0, borderWidth * 2, true, borderColor});
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
    drawPolygon(vertices, count, color, 0, color);
}

void DrawNode::drawPoly(const Vec2* vertices, int count, bool closePolygon, const Color4F& color) {
    if (!vertices || count < 2) return;
    add({std::vector<Vec2>(vertices, vertices + count), 0, lineWidth_, closePolygon, color});
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    const Vec2 points[] = {p1, p2, p3};
    drawSolidPoly(points, 3, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 points[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPoly(points, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 points[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(points, 4, color);
}

// Corner points of a regular polygon, the first at the given angle in radians. Fewer than three
// segments are raised to three, so the result is never empty and callers may use front().
static std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned segments) {
    std::vector<Vec2> points;
    segments = std::max(3u, segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + 2 * 3.14159265f * i / segments;
        points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return points;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          const Color4F& color) {
    std::vector<Vec2> points = circlePoints(center, radius, angle, segments);
    drawPoly(points.data(), static_cast<int>(points.size()), true, color);
    // The first point lies at the start angle, so this spoke shows how far the circle is turned.
    if (drawLineToCenter) drawLine(points.front(), center, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color) {
    std::vector<Vec2> points = circlePoints(center, radius, angle, segments);
    drawSolidPoly(points.data(), static_cast<int>(points.size()), color);
}

void DrawNode::clear() { shapes_.clear(); }

namespace {

constexpr float kPi = 3.14159265358979f;

// Segments for a circle of this radius in device pixels: no edge longer than half a pixel.
int circleSegments(float deviceRadius) {
    // The circumference in pixels, doubled for half-pixel edges: a radius of 10 gives 125.7,
    // rounded up to 126. The lower limit of 12 holds for radii under about 1 pixel, the upper one
    // of 720 from about 57 pixels.
    return std::clamp(static_cast<int>(std::ceil(2 * kPi * deviceRadius * 2)), 12, 720);
}

// Appends one triangle per slice. A slice's end angle is computed by the same formula as the next
// slice's start, so neighbours meet without a gap.
void addDisc(std::vector<Vec2>& out, const Vec2& centre, float radius, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        out.push_back(centre);
        out.push_back({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)});
        out.push_back({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)});
    }
}

void addBar(std::vector<Vec2>& out, const Vec2& from, const Vec2& to, float halfWidth) {
    const float dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and dividing by the length would fail. draw still puts a
    // disc on each, so the stroke shows as a dot.
    if (length <= 0) return;
    // The edge's normal, scaled to half the width. From (0, 0) to (10, 0) with half width 1 it is
    // (0, 1), and the corners are (0, 1), (0, -1), (10, -1) and (10, 1).
    const Vec2 n{-dy / length * halfWidth, dx / length * halfWidth};
    const Vec2 a{from.x + n.x, from.y + n.y}, b{from.x - n.x, from.y - n.y}, c{to.x - n.x, to.y - n.y},
        d{to.x + n.x, to.y + n.y};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise with y
// up, 0 when the points are in line.
double cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// Works only for a counter-clockwise triangle. Points on an edge count as inside.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping: a simple polygon in either winding, concave or not, into triangles. Points that
// leave no ear (a self-crossing outline) get the rest as a fan.
void addPolygon(std::vector<Vec2>& out, const std::vector<Vec2>& points) {
    std::vector<size_t> left(points.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += cross({0, 0}, points[i], points[(i + 1) % points.size()]);
    // Only the order of the indices is reversed, so the walk below is counter-clockwise for either
    // winding and a positive cross means a convex corner.
    if (area < 0) std::reverse(left.begin(), left.end());
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const Vec2& a = points[left[(i + left.size() - 1) % left.size()]];
            const Vec2& b = points[left[i]];
            const Vec2& c = points[left[(i + 1) % left.size()]];
            // A reflex or straight corner can't be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j : left) {
                const Vec2& p = points[j];
                // The triangle's own corners lie on its edges and would count as inside, so they
                // are skipped, told apart by address.
                if (&p == &a || &p == &b || &p == &c) continue;
                if (insideTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            // Dropping the tip leaves a smaller outline. The search then starts over, because left
            // has changed under the loop.
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Normally this adds the last three corners as one triangle. With n points the total is n - 2
    // however early the clipping stopped: a pentagon gives two ears and this one.
    for (size_t i = 1; i + 1 < left.size(); ++i)
        out.insert(out.end(), {points[left[0]], points[left[i]], points[left[i + 1]]});
}

}  // namespace

void DrawNode::draw(RenderContext& context, const AffineTransform& transform) {
    if (shapes_.empty()) return;
    const AffineTransform toDevice = transform.concat(context.getRootToDevice());
    // How many device pixels one unit of the node's space spans, at most.
    const float scale = std::max(std::hypot(toDevice.a, toDevice.b), std::hypot(toDevice.c, toDevice.d));
    const float opacity = getDisplayedOpacity() / 255.0f;
    std::vector<Vec2> triangles;
    for (const Shape& shape : shapes_) {
        triangles.clear();
        // The radius is tested first, then the stroke. A shape with neither and fewer than three
        // points leaves the list empty.
        if (shape.radius > 0) {
            addDisc(triangles, shape.points[0], shape.radius, circleSegments(shape.radius * scale));
        } else if (shape.strokeWidth > 0) {
            const float half = shape.strokeWidth / 2;
            const int segments = circleSegments(half * scale);
            const size_t count = shape.points.size();
            // Closing a two-point outline would lay the same edge down twice and darken a
            // see-through stroke, so it stays one edge. A single point has no edges, only its
            // disc.
            const size_t edges = shape.closed && count > 2 ? count : count - 1;
            for (size_t i = 0; i < edges; ++i) addBar(triangles, shape.points[i], shape.points[(i + 1) % count], half);
            for (const Vec2& p : shape.points) addDisc(triangles, p, half, segments);
        } else if (shape.points.size() >= 3) {
            addPolygon(triangles, shape.points);
        }
        const float a = std::clamp(shape.color.a * opacity, 0.0f, 1.0f);
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Colour is multiplied by alpha before rounding, as the default premultiplied blend
        // expects. Full red with alpha 0.5 at node opacity 128 has a = 0.251, so red and alpha
        // both become 64.
        const Color4B premultiplied{byte(shape.color.r * a), byte(shape.color.g * a), byte(shape.color.b * a), byte(a)};
        context.fillTriangles(triangles.data(), triangles.size(), transform, premultiplied, blend_);
    }
}

}  // namespace eng
