#pragma once
// What the kit's and the hamburger module's callback canvases share: a finger-painting canvas,
// listening in drawing order, that reports each phase that painted to one callback (1 began,
// 2 moved, 4 ended).
#include <functional>

#include "kit/scribble/ScribbleTouchNode.h"

class PhaseScribbleNode : public ScribbleTouchNode {
public:
    using PhaseCallback = std::function<void(eng::Touch*, int phase)>;

    void setCallback(PhaseCallback callback) { callback_ = std::move(callback); }

protected:
    PhaseScribbleNode() = default;
    void listen(eng::EventListenerTouchOneByOne* listener) override {
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    void painted(eng::Touch* touch, Phase phase) override {
        if (callback_) callback_(touch, phase);
    }

private:
    PhaseCallback callback_;
};
