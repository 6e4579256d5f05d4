#pragma once
// Finger strokes as round-ended segments of a draw node, with a call on every move.
#include <functional>

#include "eng.h"

class CaculateScribbleNode : public eng::Node {
public:
    using MoveCallback = std::function<void(CaculateScribbleNode*, eng::Vec2 location)>;

    static CaculateScribbleNode* create();
    CaculateScribbleNode() = default;  // public for the create pattern
    ~CaculateScribbleNode() override;
    void onEnterTransitionDidFinish() override;

    eng::Color4F getDrawColor() const { return colour_; }
    void setDrawColor(const eng::Color4F& colour) { colour_ = colour; }
    float getDrawRadius() const { return radius_; }
    void setDrawRadius(float radius) { radius_ = radius; }
    void setMoveCallback(MoveCallback callback) { move_ = std::move(callback); }
    void clear();
    void setEnable(bool enabled);
    eng::DrawNode* getDrawNode() const { return drawing_; }

private:
    void moved(eng::Touch* touch);

    eng::Color4F colour_{1, 1, 1, 1};
    float radius_ = 10;
    eng::DrawNode* drawing_ = nullptr;                     // a child, made once
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained, made once
    bool enabled_ = true;
    MoveCallback move_;
};
