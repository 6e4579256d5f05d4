#pragma once
// Two fingers zoom a node from 1x to 2x around the point between them, keeping it over the area it
// covered at 1x. The node's user-data word tells its owner whether the touches became a pinch:
// 1 when they began, 0 once they moved.
#include "eng.h"

class ZoomLayer : public eng::LayerColor {
public:
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 2.0f;
    static constexpr int TOUCH_PRIORITY = 1;

    static ZoomLayer* create(eng::Node* node);
    using eng::LayerColor::init;
    bool init(eng::Node* node);
    ~ZoomLayer() override;
    eng::Node* getNode() const { return node_; }

    ZoomLayer() = default;

private:
    void touchesMoved(const std::vector<eng::Touch*>& touches);

    eng::Node* node_ = nullptr;  // the owner's
    eng::Vec2 offset_;
    eng::EventListenerTouchAllAtOnce* listener_ = nullptr;  // retained
};
