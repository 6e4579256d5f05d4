#pragma once
// Curved moves: cubic Bézier and cardinal splines through control points.
#include <vector>

#include "core/Math.h"
#include "time/MoveActions.h"

namespace eng {

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    bool operator==(const BezierConfig&) const = default;
};

// The control points are offsets from where the node starts.
class BezierBy : public PositionAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    const BezierConfig& getConfig() const { return config_; }
    const char* kind() const override { return "BezierBy"; }
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void update(float t) override;

protected:
    BezierConfig config_;  // as given
    BezierConfig offsets_;
};

// The control points are positions in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    const char* kind() const override { return "BezierTo"; }
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierBy* reverse() const override { return nullptr; }
};

// Through every point in turn, in the parent's space; tension 1 runs straight from point to point.
class CardinalSplineTo : public PositionAction {
public:
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    bool init(float duration, const std::vector<Vec2>& points, float tension);
    const std::vector<Vec2>& getPoints() const { return points_; }
    float getTension() const { return tension_; }
    const char* kind() const override { return "CardinalSplineTo"; }
    void startWithTarget(Node* target) override;
    CardinalSplineTo* clone() const override;
    CardinalSplineTo* reverse() const override;
    void update(float t) override;

protected:
    std::vector<Vec2> points_;
    float tension_ = 0;
};

class CatmullRomTo : public CardinalSplineTo {
public:
    static CatmullRomTo* create(float duration, const std::vector<Vec2>& points);
    bool init(float duration, const std::vector<Vec2>& points) {
        return CardinalSplineTo::init(duration, points, 0.5f);
    }
    const char* kind() const override { return "CatmullRomTo"; }
    CatmullRomTo* clone() const override;
    CatmullRomTo* reverse() const override;
};

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t);

}  // namespace eng
