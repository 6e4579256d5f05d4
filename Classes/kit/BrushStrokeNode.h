#pragma once
// What the kit's and the hamburger module's brush canvases share: a finger stroke becomes evenly
// spaced brush stamps handed to the owner's paint function. Event phases: 0 began, 1 moved,
// 2 ended, 3 cancelled.
#include <functional>
#include <vector>

#include "eng.h"

class BrushStrokeNode : public eng::Node {
public:
    using PaintFunction = std::function<void(const std::vector<eng::Vec2>&)>;
    using EventCallback = std::function<void(eng::Touch*, int phase)>;
    enum Phase { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3 };
    static constexpr float STAMP_REACH = 1.6f;  // spacings a move must cover before it stamps

    ~BrushStrokeNode() override;
    using eng::Node::init;
    virtual bool init(eng::Size size);

    // Keeps the new brush and drops the old one; null drops the brush.
    void setBrush(eng::Sprite* brush);
    eng::Sprite* getBrush() const { return brush_; }
    float getSpacing() const { return spacing_; }
    void reset();  // a transparent canvas
    void paint(eng::Vec2 point);
    void paint(eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points);
    // Points `step` apart from `from` towards `to`, the first one step from `from`, `to` never. A
    // step below one point is taken as one, so that every stroke ends.
    std::vector<eng::Vec2> interpolate(eng::Vec2 from, eng::Vec2 to, float step) const;

    eng::Color3B getDrawColor() const { return drawColor_; }
    void setDrawColor(const eng::Color3B& colour) { drawColor_ = colour; }
    float getBrushScale() const { return brushScale_; }
    void setBrushScale(float scale) { brushScale_ = scale; }
    float getEnabel() const { return enabled_; }
    void setEnabel(float enabled) { enabled_ = enabled; }
    bool getTouchBeginEnable() const { return paintAtTouchDown_; }
    void setTouchBeginEnable(bool on) { paintAtTouchDown_ = on; }
    void setPainting(bool on) { painting_ = on; }
    bool isPainting() const { return painting_; }
    void setPaintFunction(PaintFunction function) { paint_ = std::move(function); }
    void setEventCallback(EventCallback callback) { event_ = std::move(callback); }
    eng::RenderTexture* getCanvas() const { return canvas_; }
    eng::Vec2 getLastPoint() const { return last_; }

protected:
    // Stamp spacing = the brush's shorter side times the factor, less 1.5 points.
    explicit BrushStrokeNode(float spacingFactor) : spacingFactor_(spacingFactor) {}

private:
    bool touchBegan(eng::Touch* touch);
    void touchMoved(eng::Touch* touch);
    void report(eng::Touch* touch, int phase) const {
        if (event_) event_(touch, phase);
    }

    const float spacingFactor_;
    eng::Color3B drawColor_ = eng::Color3B::WHITE;
    float brushScale_ = 1.0f;
    float enabled_ = 1.0f;
    bool paintAtTouchDown_ = false;
    eng::Size size_;
    eng::RenderTexture* canvas_ = nullptr;  // retained, a child
    bool painting_ = false;
    eng::Sprite* brush_ = nullptr;  // retained
    eng::Vec2 last_;
    float spacing_ = 0;
    PaintFunction paint_;
    EventCallback event_;
};
