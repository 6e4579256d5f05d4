#pragma once
// A node owning a canvas and a painter: the brush stamped into the canvas shows the current
// target picture. The canvas's picture is centred on the node's origin.
#include <string>
#include <unordered_map>
#include <vector>

#include "eng.h"
#include "kit/scribble/Scribble.h"

class ScribbleNode : public eng::Node {
public:
    ScribbleNode();  // public for the create pattern
    static ScribbleNode* create(eng::Size size);
    ~ScribbleNode() override;

    virtual void paint(eng::Sprite* sprite);  // draws the sprite itself into the canvas
    virtual void paint(const std::string& path);
    virtual void paint(eng::Vec2 point);  // world points from here on
    virtual void paint(eng::Vec2 from, eng::Vec2 to);
    virtual void paint(const std::vector<eng::Vec2>& points);
    using eng::Node::init;
    virtual bool init(eng::Size size);

    // An empty path does nothing and answers false.
    bool useBrush(const std::string& path, Scribble::BrushType type = Scribble::eBrush, float scale = 1.0f);
    void useBrush(Scribble::BrushType type);
    // Targets are kept by path; positions are in the canvas's pixels (its lower-left corner at 0, 0).
    eng::Sprite* addTarget(const std::string& path, eng::Vec2 position);
    eng::Sprite* addTarget(const std::string& path);
    void useTarget(const std::string& path);
    void useTarget(const std::string& path, eng::Vec2 position);
    void useTarget(eng::Sprite* sprite);
    void useTarget(eng::Sprite* sprite, eng::Vec2 position);

    void resetCanvas();
    void antiAliasing();
    void disAntiAliasing();
    void setAntiAliasingBrush(bool on) { painter_->setAntiAliasingBrush(on); }
    void setBrushSolid(bool solid, float rate) { painter_->setBrushSolid(solid, rate); }
    void setBrushAlphaTestValue(float value) { painter_->setBrushAlphaTestValue(value); }

    eng::RenderTexture* getCanvas() const { return canvas_; }
    Scribble* getScribble() const { return painter_; }
    eng::Size getCanvasSize() const { return canvasSize_; }

protected:
    // Replaces the painter (variants paint through their own kind).
    void setScribble(Scribble* painter);
    // The distance between the stamps of a segment: a quarter of the brush's width, at least 1.
    float strokeStep() const;

    std::unordered_map<std::string, eng::Sprite*> targets_;  // each retained
    eng::RenderTexture* canvas_ = nullptr;                   // retained, a child
    eng::Size canvasSize_;
    Scribble* painter_ = nullptr;  // retained
};
