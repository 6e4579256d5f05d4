#pragma once
// A line-art painting node that can also fill a whole region at a tap, flat or with a gradient,
// through a colouring page built on the same region pattern.
#include "kit/coloring/ColoringNode.h"
#include "kit/scribble/ScribbleLineFrameNode.h"

class FillNode : public ScribbleLineFrameNode {
public:
    static FillNode* create(eng::Size size);
    FillNode() = default;  // public for the create pattern
    bool init(eng::Size size) override;

    void setPattern(const std::string& lineFramePath, bool asynchronous) override;
    void loadEnded(Pattern* pattern) override;
    ColoringNode* getColoringNode() const { return coloring_; }
    void setColorModel(int model);
    void setStartColor(const eng::Color4B& colour);
    bool fill(eng::Vec2 world) { return coloring_ && coloring_->coloring(world); }

private:
    void applyColours();

    ColoringNode* coloring_ = nullptr;  // a child, under the painting
    int model_ = ColoringNode::FLAT;
    eng::Color4B start_{255, 255, 255, 255};
};
