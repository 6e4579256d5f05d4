/*
 * Records simple shapes in the node's own space and paints them with cairo when the node is drawn.
 * The drawing methods only append to shapes_, through add, and the list stays until clear(), so
 * the same shapes are painted on each draw. In draw, a radius above 0 makes a circle and otherwise
 * the points make a path; a stroke width above 0 outlines it and otherwise it is filled. Shapes
 * are painted in the order they were added, later ones on top.
 */
#include "render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "render/PixelMath.h"
#include "render/RenderContext.h"

namespace eng {

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = createWithInit<DrawNode>();
    if (node) node->lineWidth_ = defaultLineWidth;
    return node;
}

bool DrawNode::init() { return true; }

void DrawNode::add(Shape shape) {
    // Every stored shape has at least one point, which draw relies on when it reads points[0].
    if (shape.points.empty()) return;
    shapes_.push_back(std::move(shape));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    add({{position}, radius, 0, true, color});
}

// A filled square centred on the position: size 4 at (10, 10) spans 8 to 12 on both axes.
void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    const float h = pointSize / 2;
    const Vec2 p = position;
    add({{{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}}, 0, 0, true, color});
}

// The radius is half the line's thickness, so 3 gives a stroke 6 wide, with round ends that reach
// 3 past each point.
void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    add({{from, to}, 0, radius * 2, false, color});
}

// The current line width is copied into the shape, so changing it later leaves lines already
// recorded as they were.
void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    add({{from, to}, 0, lineWidth_, false, color});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 2) return;
    std::vector<Vec2> points(vertices, vertices + count);
    if (fillColor.a > 0) add({points, 0, 0, true, fillColor});
    // The stroke is centred on the outline, so it is doubled to show borderWidth outside the fill:
    // 2 gives a stroke of 4, half outside and half over the fill's edge. It is added after the
    // fill so that it lies on top.
    if (borderWidth > 0 && borderColor.a > 0) add({points, 0, borderWidth * 2, true, borderColor});
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
    // A border width of 0 leaves only the fill.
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

// The angle is in radians and places the first point. Four segments at angle 0 with radius 10
// around the origin give (10, 0), (0, 10), (-10, 0), (0, -10). Fewer than three segments are
// raised to three, so the result always encloses an area and is never empty.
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
    // The first point lies at the given angle, so this spoke shows how far the circle is turned.
    if (drawLineToCenter) drawLine(points.front(), center, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color) {
    std::vector<Vec2> points = circlePoints(center, radius, angle, segments);
    drawSolidPoly(points.data(), static_cast<int>(points.size()), color);
}

void DrawNode::clear() { shapes_.clear(); }

void DrawNode::draw(RenderContext& context, const AffineTransform& transform) {
    if (shapes_.empty()) return;
    const AffineTransform toDevice = transform.concat(context.getRootToDevice());
    // The device box of every shape, widened by its stroke or dot size.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Shape& shape : shapes_) {
        // Round caps and joins reach no further than half the stroke width from the path, so
        // padding each point by that much covers the whole stroke.
        const float pad = std::max(shape.radius, shape.strokeWidth / 2);
        for (const Vec2& p : shape.points) {
            Rect box = toDevice.apply(Rect{p.x - pad, p.y - pad, pad * 2, pad * 2});
            minX = std::min(minX, box.getMinX()), minY = std::min(minY, box.getMinY());
            maxX = std::max(maxX, box.getMaxX()), maxY = std::max(maxY, box.getMaxY());
        }
    }
    const PixelTarget& target = context.getTarget();
    // Rounded outwards with a pixel to spare, then cut to the target: an extent of 10.4 to 20.2
    // becomes 9 to 22, a surface 13 wide. Shapes wholly outside leave an empty range and nothing
    // is painted.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1),
              y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)) + 1);
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_matrix_t matrix;
    // The surface's corner stands for device pixel (x0, y0), hence the subtraction. Points, radii
    // and line widths stay in node units and are scaled by this matrix.
    cairo_matrix_init(&matrix, toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx - x0, toDevice.ty - y0);
    cairo_set_matrix(cr, &matrix);
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const Shape& shape : shapes_) {
        cairo_new_path(cr);
        if (shape.radius > 0) {
            cairo_arc(cr, shape.points[0].x, shape.points[0].y, shape.radius, 0, 2 * M_PI);
        } else {
            cairo_move_to(cr, shape.points[0].x, shape.points[0].y);
            for (size_t i = 1; i < shape.points.size(); ++i) cairo_line_to(cr, shape.points[i].x, shape.points[i].y);
            if (shape.closed) cairo_close_path(cr);
        }
        // Cairo takes the colour unpremultiplied here and stores it premultiplied in the surface.
        // Opacity is applied to each shape by itself, so overlapping shapes show through one
        // another in a faded node.
        cairo_set_source_rgba(cr, shape.color.r, shape.color.g, shape.color.b, shape.color.a * opacity);
        if (shape.strokeWidth > 0) {
            cairo_set_line_width(cr, shape.strokeWidth);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels of an image surface are read directly.
    cairo_surface_flush(surface);

    const int width = x1 - x0, height = y1 - y0;
    // The pixels must be read before the surface is destroyed, as cairo owns them. The copy's rows
    // are passed on as width * 4 bytes each, without the surface's stride.
    std::vector<unsigned char> rgba = pixel::fromArgb32(cairo_image_surface_get_data(surface), width, height,
                                                        cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    context.drawPixels(rgba.data(), x0, y0, width, height, width * 4, blend_);
}

}  // namespace eng
