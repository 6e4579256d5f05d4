#pragma once
// A target shape: a point list tested by the even-odd rule. An empty polygon contains every point.
// Shapes are plain values in whatever space the caller uses (drags use world coordinates).
#include <vector>

#include "eng.h"

class ZRPolygon : public eng::Ref {
public:
    // Autoreleased like every created object; whoever keeps it retains it.
    static ZRPolygon* create(const std::vector<eng::Vec2>& points);
    static ZRPolygon* create() { return create({}); }

    virtual bool containsPoint(const eng::Vec2& point) const;
    virtual bool init() { return true; }
    virtual float distanceToPoint(const eng::Vec2& point) const { return 0; }

    std::vector<eng::Vec2>& getPolygonPoits() { return points_; }
    const std::vector<eng::Vec2>& getPolygonPoits() const { return points_; }

    // A shared empty polygon, never released.
    static ZRPolygon* const ZERO;

    ZRPolygon() = default;

protected:
    // Made by eng::create, then set up with initData; null when the set-up fails.
    template <class Shape, class... Args>
    static Shape* createShape(const Args&... args) {
        Shape* shape = eng::create<Shape>();
        return shape && shape->initData(args...) ? shape : nullptr;
    }

    std::vector<eng::Vec2> points_;
};
