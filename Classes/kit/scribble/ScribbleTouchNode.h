#pragma once
// A painting node driven by the finger: a dot where it lands, a segment for every move, a dot
// where it lifts.
#include <functional>

#include "kit/scribble/ScribbleNode.h"

class ScribbleTouchNode : public ScribbleNode {
public:
    using TouchCallback = std::function<void(eng::Touch*)>;
    enum Phase { BEGAN = 1, MOVED = 2, ENDED = 4 };

    ScribbleTouchNode() = default;  // public for the create pattern
    static ScribbleTouchNode* create(eng::Size size);
    ~ScribbleTouchNode() override;

    bool init(eng::Size size) override;
    virtual bool touchBegan(eng::Touch* touch, eng::Event* event);
    virtual void touchMoved(eng::Touch* touch, eng::Event* event);
    virtual void touchEnded(eng::Touch* touch, eng::Event* event);

    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    void setPaintOnBegan(bool on) { paintBegan_ = on; }
    void setPaintOnMoved(bool on) { paintMoved_ = on; }
    void setPaintOnEnded(bool on) { paintEnded_ = on; }
    void setTouchBeganCallback(TouchCallback callback) { began_ = std::move(callback); }
    void setTouchEndedCallback(TouchCallback callback) { ended_ = std::move(callback); }

protected:
    // Registers the swallowing listener: with the fixed priority 1 here.
    virtual void listen(eng::EventListenerTouchOneByOne* listener);
    // Whether a stroke may start at this touch, beyond the node being enabled.
    virtual bool mayStart(eng::Touch* /*touch*/) const { return true; }
    // A phase that painted.
    virtual void painted(eng::Touch* touch, Phase phase);

private:
    bool enabled_ = true;
    bool paintBegan_ = true, paintMoved_ = true, paintEnded_ = true;
    TouchCallback began_, ended_;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};
