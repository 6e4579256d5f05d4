#pragma once
// A painting node whose paint stays inside a shape picture.
#include "kit/scribble/ScribbleNode.h"
#include "kit/scribble/ScribbleShape.h"

class ScribbleShapeNode : public ScribbleNode {
public:
    static ScribbleShapeNode* create(eng::Size size);
    ScribbleShapeNode() = default;  // public for the create pattern
    bool init(eng::Size size) override;

    void setShape(const std::string& path);  // at the canvas's centre
    void setShape(const std::string& path, eng::Vec2 position);
    void useTargetColor(const eng::Color4B& colour);
    ScribbleShape* getShapePainter() const { return static_cast<ScribbleShape*>(painter_); }
};
