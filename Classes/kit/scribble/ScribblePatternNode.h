#pragma once
// A painting node whose paint lands only on one colour of a pattern picture.
#include "kit/scribble/ScribbleNode.h"
#include "kit/scribble/ScribblePattern.h"

class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(eng::Size size);
    ScribblePatternNode() = default;  // public for the create pattern
    ~ScribblePatternNode() override;
    bool init(eng::Size size) override;

    void setPattern(const std::string& path);  // at the canvas's centre
    void setPattern(const std::string& path, eng::Vec2 position);
    void setTolerance(int tolerance) { getPatternPainter()->setTolerance(tolerance); }
    void useTarget(const eng::Color4B& colour) { getPatternPainter()->setTarget(colour); }
    void useTarget(eng::Sprite* sprite) { ScribbleNode::useTarget(sprite); }
    void setPatternColor(const eng::Color4B& colour) { getPatternPainter()->setPatternColor(colour); }
    ScribblePattern* getPatternPainter() const { return static_cast<ScribblePattern*>(painter_); }
    // The pattern's colour under a world point; transparent off the pattern.
    eng::Color4B patternColourAt(eng::Vec2 world) const;

protected:
    // Uses the sprite (placed in the canvas's pixels) and these pixels of it (taking the reference).
    void usePattern(eng::Sprite* sprite, eng::Image* pixels);

private:
    eng::Image* patternImage_ = nullptr;  // owned
};
