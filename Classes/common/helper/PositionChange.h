#pragma once
// Wraps a timed action and reports every change of position it makes to its node.
#include <functional>

#include "eng.h"

class PositionChange : public eng::ActionInterval {
public:
    using CallBack = std::function<void(eng::Node*, const eng::Vec2& oldPosition, const eng::Vec2& newPosition)>;

    static PositionChange* create(eng::ActionInterval* inner);
    bool init(eng::ActionInterval* inner);

    virtual CallBack getCallBack() const { return callback_; }
    virtual void setCallBack(const CallBack& callback) { callback_ = callback; }
    virtual eng::ActionInterval* getInnerAction() const { return inner_.get(); }

    const char* kind() const override { return "PositionChange"; }
    PositionChange* clone() const override { return nullptr; }    // cannot be copied
    PositionChange* reverse() const override { return nullptr; }  // nor reversed
    void startWithTarget(eng::Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    CallBack callback_;
    eng::RefPtr<eng::ActionInterval> inner_;
};
