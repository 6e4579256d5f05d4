#pragma once
// The kit's brush canvas: stamps about two thirds of a brush apart.
#include "kit/BrushStrokeNode.h"

class MoveAddNode : public BrushStrokeNode {
public:
    static constexpr float SPACING_FACTOR = 0.66f;
    static MoveAddNode* create(eng::Size size);
    MoveAddNode() : BrushStrokeNode(SPACING_FACTOR) {}
};
