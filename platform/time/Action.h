#pragma once
// Action bases. Actions are inspectable (kind, duration, tag; eases expose their inner action and
// parameter), so tests can check a composition without sampling curves.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }  // none where an action has no reverse
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt) = 0;       // dt in seconds since the previous step
    virtual void update(float t) {}        // t from 0 to 1 over the action's time
    virtual const char* kind() const = 0;  // "MoveTo", "Sequence", "EaseBackOut", ...

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    int tag_ = INVALID_TAG;  // first: it fills the padding after Ref's count
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    friend class ActionTrack;
    // What ActionTrack found this object to be, by its exact class, when it first started; until
    // then it is none of the track's own.
    uint8_t trackRole_ = 0;
    bool trackRoleKnown_ = false;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

// An action over time; subclasses give update(t). Game code may subclass it and drive it by hand.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    // The time update is given after `elapsed` seconds of `duration`.
    static float timeAt(float elapsed, float duration) {
        return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    }

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;

private:
    friend class ActionTrack;
};

// An action done in one step (Place, Show, Hide, CallFunc, RemoveSelf, ...).
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace eng
