#pragma once
// Compositions of actions: one after another, all at once, a pause, another node's action.
#include <concepts>
#include <vector>

#include "core/Ref.h"
#include "time/Action.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    const char* kind() const override { return "DelayTime"; }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

// Holds its steps retained; null steps given to create are left out, so a trailing null is harmless.
class ActionList : public ActionInterval {
public:
    ~ActionList() override;
    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions, float duration);
    // A sequence's step under way, its start and whether it is the last: here, ahead of the list,
    // so that a frame finds them in the cache line it has just read. A spawn leaves them be.
    FiniteTimeAction* currentStep_ = nullptr;
    float currentStart_ = 0;
    bool currentStarted_ = false;
    bool currentIsLast_ = false;
    std::vector<FiniteTimeAction*> actions_;
};

template <class... Args>
concept ActionPointers = (std::convertible_to<Args, FiniteTimeAction*> && ...);

// One step after another. A step of zero duration runs once when the time reaches it; a step
// that is passed within one frame still gets its last update before the next one starts.
class Sequence : public ActionList {
public:
    template <class... Args>
    requires ActionPointers<Args...>
    static Sequence* create(Args... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(first, second);
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    const char* kind() const override { return "Sequence"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;  // none when a step has none

private:
    friend class ActionTrack;
    void enter(size_t index);  // makes step index the current one, not yet started
    // The step update(t) gives its time to and nothing else, when t stays within the step under
    // way (the last step takes any time, an ease's overshoot included); null otherwise.
    FiniteTimeAction* withinCurrentStep(float t, float& local) const {
        if (!currentStep_ || !currentStarted_) return nullptr;
        const float length = currentStep_->getDuration();
        if (length <= 0) return nullptr;
        const float now = t * duration_;
        if (currentIsLast_) {
            local = t == 1 ? 1 : (now - currentStart_) / length;
            return currentStep_;
        }
        if (t >= 1 || now >= currentStart_ + length) return nullptr;
        local = (now - currentStart_) / length;
        return currentStep_;
    }

    size_t current_ = 0;         // the first step not yet finished
    std::vector<float> starts_;  // each step's start in seconds
};

// Every step at once; the composition lasts as long as its longest step.
class Spawn : public ActionList {
public:
    template <class... Args>
    requires ActionPointers<Args...>
    static Spawn* create(Args... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(first, second);
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    const char* kind() const override { return "Spawn"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;  // none when a step has none

private:
    std::vector<bool> finished_;
};

// Runs an action on a node of its own choosing rather than on the node that runs this.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;
    Node* getForcedTarget() const { return forcedTarget_.get(); }
    FiniteTimeAction* getAction() const { return action_.get(); }
    const char* kind() const override { return "TargetedAction"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;

private:
    RefPtr<Node> forcedTarget_;
    RefPtr<FiniteTimeAction> action_;
};

}  // namespace eng
