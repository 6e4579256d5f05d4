#pragma once
// A pattern-masked painting node with a wire frame shown over it; the paint mask is the pattern's
// colour under a point.
#include "kit/scribble/ScribblePatternNode.h"

class ScribbleWireframeNode : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(eng::Size size);
    ScribbleWireframeNode() = default;  // public for the create pattern

    void setWireframe(eng::Node* wireframe, eng::Vec2 position);  // replaces the one shown before
    eng::Color4B getPatternColor(eng::Vec2 world) const { return patternColourAt(world); }
    void setPatternColor(eng::Vec2 world) { ScribblePatternNode::setPatternColor(getPatternColor(world)); }
    using ScribblePatternNode::setPatternColor;
    eng::Node* getWireframe() const { return wireframe_; }

private:
    eng::Node* wireframe_ = nullptr;  // a child
};
