#pragma once
// A drag kept on screen: the node follows the finger only while its check point stays inside the
// visible rectangle.
#include "common/component/TouchMoveComponent.h"

class MoveInVisibleRectComponent : public TouchMoveComponent {
    DYN_DECLARE_CLASS(MoveInVisibleRectComponent)
public:
    bool init() override;
};
