/*
 * Makes the canvas through eng::create, handing on the given size.
 */
#include "kit/MoveAddNode.h"

MoveAddNode* MoveAddNode::create(eng::Size size) { return eng::create<MoveAddNode>(size); }
