/*
 * Creates a brush canvas of the given size, with stroking inherited from BrushStrokeNode.
 */
#include "kit/hamburgerMoveAddNode.h"

hamburgerMoveAddNode* hamburgerMoveAddNode::create(eng::Size size) { return eng::create<hamburgerMoveAddNode>(size); }
