#pragma once
// Dots, segments, polygons and outlines in the node's space, kept until cleared and drawn as GL
// triangles without anti-aliasing (a pixel is covered when its centre is inside a triangle). Dots and
// round ends are polygons fine enough that no pixel centre tells them from circles; strokes are a
// quad per edge with a round cap at every point, so a see-through stroke shows darker where its
// pieces overlap, as in GL. Polygons are filled whole, concave ones included.
#include <vector>

#include "render/BlendFunc.h"
#include "scene/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 2);
    bool init() override;

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);  // round ends
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);                   // the line width
    // A border width of 0 draws no border; the border is centred on the edges.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor) {
        drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fillColor, borderWidth, borderColor);
    }
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
    void drawPoly(const Vec2* vertices, int count, bool closePolygon, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    void clear();

    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    size_t getShapeCount() const { return shapes_.size(); }

    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    struct Shape {
        std::vector<Vec2> points;  // a dot is its centre alone
        float radius = 0;          // dots
        float strokeWidth = 0;     // 0 fills
        bool closed = true;
        Color4F color;
    };
    void add(Shape shape);

    std::vector<Shape> shapes_;
    float lineWidth_ = 2;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
