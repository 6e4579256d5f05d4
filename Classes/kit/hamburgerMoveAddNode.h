#pragma once
// The hamburger module's brush canvas: stamps about one brush apart.
#include "kit/BrushStrokeNode.h"

class hamburgerMoveAddNode : public BrushStrokeNode {
public:
    static constexpr float SPACING_FACTOR = 1.0f;
    static hamburgerMoveAddNode* create(eng::Size size);
    hamburgerMoveAddNode() : BrushStrokeNode(SPACING_FACTOR) {}
};
