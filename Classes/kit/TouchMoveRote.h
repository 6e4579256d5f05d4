#pragma once
// A drag that can turn into a rotation: a touch near the node's middle moves it at once; one
// further out watches its first ten points, and a circling stroke turns the node instead.
#include <vector>

#include "common/component/TouchMoveComponent.h"

class TouchMoveRote : public TouchMoveComponent {
    DYN_DECLARE_CLASS(TouchMoveRote)
public:
    enum Mode { kMove = 0, kRotate = 1, kDeciding = 2 };
    static constexpr float TAKE_RADIUS = 1.1f;  // in half diagonals from the middle
    static constexpr float MOVE_RADIUS = 0.2f;
    static constexpr size_t SAMPLES = 10;
    static constexpr float TURN_TO_ROTATE = 0.4f;  // radians summed over the samples

    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    int getMode() const { return mode_; }

private:
    void decide();

    int mode_ = kDeciding;
    std::vector<eng::Vec2> samples_;
};
