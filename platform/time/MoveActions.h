#pragma once
// Straight moves and jumps of a node's position.
#include "core/Math.h"
#include "scene/Node.h"
#include "time/Action.h"

namespace eng {

// Moves its target by an offset from where it started. Another action moving the same node at
// the same time adds on: the start follows whatever the node did since the previous step.
class PositionAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    void placeAtOffset(const Vec2& offset) {  // inline, as the frame's flat track takes it in
        if (!target_) return;
        // Worked out in locals and stored once: the node is given the value, not the member just
        // written, which would be read straight back.
        const Vec2 origin = origin_ + (target_->getPosition() - previous_);
        const Vec2 placed = origin + offset;
        origin_ = origin;
        previous_ = placed;
        target_->setPosition(placed);
    }
    Vec2 origin_, previous_;
};

class MoveBy : public PositionAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    const Vec2& getDelta() const { return delta_; }
    const char* kind() const override { return "MoveBy"; }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void update(float t) override { placeAtOffset(delta_ * t); }

protected:
    Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    const Vec2& getEndPosition() const { return end_; }
    const char* kind() const override { return "MoveTo"; }
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// `jumps` arcs of `height` over the duration while travelling by `delta`.
class JumpBy : public PositionAction {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    const Vec2& getDelta() const { return delta_; }
    float getHeight() const { return height_; }
    int getJumps() const { return jumps_; }
    const char* kind() const override { return "JumpBy"; }
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    const Vec2& getEndPosition() const { return end_; }
    const char* kind() const override { return "JumpTo"; }
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpBy* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace eng
