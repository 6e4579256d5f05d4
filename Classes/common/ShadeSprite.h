#pragma once
// A picture revealed or hidden through a mask that moves from a start to an end point at a speed
// (points a second): where the mask has passed, the picture shows (or, hiding, is gone). The
// mask's move runs under one tag; it can pause, resume and end early, and its end calls back.
#include <functional>
#include <string>

#include "eng.h"

namespace QTP {

enum shde_action_type {
    kShadeShow = 0,  // the picture shows through the mask
    kShadeHide = 1,  // the mask cuts the picture away
};

class ShadeSprite : public eng::Node {
public:
    static constexpr int ACTION_TAG = 5201;
    static constexpr float CLIP_ALPHA = 0.05f;
    static constexpr float DEFAULT_SPEED = 100;

    // Null, with a log line, when the picture or the mask cannot be loaded.
    static ShadeSprite* create(const std::string& picture, const std::string& mask, const eng::Vec2& start,
                               const eng::Vec2& end, shde_action_type type, float speed);
    static ShadeSprite* create(eng::Sprite* source, eng::Sprite* mask, shde_action_type type);
    using eng::Node::init;
    bool init(eng::Sprite* source, eng::Sprite* mask, shde_action_type type);

    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setStart(const eng::Vec2& start);
    void setEnd(const eng::Vec2& end) { end_ = end; }
    // The end at that distance from the start, along the way the mask goes (to the right by default).
    void setDistance(float distance);
    const eng::Vec2& getStart() const { return start_; }
    const eng::Vec2& getEnd() const { return end_; }
    void setEndCallback(std::function<void(ShadeSprite*)> callback) { endCallback_ = std::move(callback); }

    virtual void pasuAction();
    // Starts the mask's move, or carries on a paused one; nothing once it has ended.
    virtual void resumAction();
    // The end handler: the move stops where it is, the shade counts as ended and calls back.
    virtual void endAction();
    // A new picture under the same mask; the old one goes.
    void setNewSrc(eng::Sprite* source);
    // The mask back at its start, nothing running or ended.
    virtual void resetScrSprite();

    eng::Sprite* getSrcSprite() const { return source_; }
    eng::Sprite* getMaskSprite() const { return mask_; }
    eng::ClippingNode* getClipNode() const { return clip_; }
    shde_action_type getActionType() const { return type_; }
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    bool isStoped() const { return stopped_; }

    ShadeSprite() = default;

protected:
    eng::ClippingNode* clip_ = nullptr;  // children of the shade
    eng::Sprite* source_ = nullptr;
    eng::Sprite* mask_ = nullptr;  // the clip's stencil
    shde_action_type type_ = kShadeShow;
    eng::Vec2 start_, end_;
    float speed_ = DEFAULT_SPEED;
    bool running_ = false, paused_ = false, stopped_ = false;
    std::function<void(ShadeSprite*)> endCallback_;
};

}  // namespace QTP
