#pragma once
// Actions done in one step: place, show, hide, remove, call.
#include <functional>

#include "core/Math.h"
#include "time/Action.h"

namespace eng {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    const Vec2& getPosition() const { return position_; }
    const char* kind() const override { return "Place"; }
    void update(float t) override;
    Place* clone() const override { return create(position_); }
    Place* reverse() const override { return clone(); }

private:
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    const char* kind() const override { return "Show"; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;  // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    const char* kind() const override { return "Hide"; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;  // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    const char* kind() const override { return "ToggleVisibility"; }
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return clone(); }
};

// Takes its node out of its parent; the rest of a sequence it is in still runs in the same step.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    bool isCleanup() const { return cleanup_; }
    const char* kind() const override { return "RemoveSelf"; }
    void update(float t) override;
    RemoveSelf* clone() const override { return create(cleanup_); }
    RemoveSelf* reverse() const override { return clone(); }

private:
    bool cleanup_ = true;
};

// Calls a function; an empty function makes a step that does nothing.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    bool hasFunction() const { return static_cast<bool>(function_); }
    const char* kind() const override { return "CallFunc"; }
    void update(float t) override;
    CallFunc* clone() const override { return create(function_); }
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> function_;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    bool hasFunction() const { return static_cast<bool>(function_); }
    const char* kind() const override { return "CallFuncN"; }
    void update(float t) override;
    CallFuncN* clone() const override { return create(function_); }
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> function_;
};

}  // namespace eng
