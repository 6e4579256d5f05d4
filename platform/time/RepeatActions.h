#pragma once
// Repetition and time scaling of an inner action.
#include "core/Ref.h"
#include "time/Action.h"

namespace eng {

// The inner action `times` times in a row; each round restarts it from where the last one left the node.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }
    const char* kind() const override { return "Repeat"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    friend class ActionTrack;
    // The inner action and the time update(t) gives it and nothing else, when t stays within the
    // round under way; null otherwise.
    FiniteTimeAction* withinCurrentRound(float t, float& local) const {
        if (done_ >= times_ || !(inner_->getDuration() > 0)) return nullptr;
        const float rounds = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
        if (rounds >= static_cast<float>(done_ + 1)) return nullptr;
        local = rounds - static_cast<float>(done_);
        return inner_.get();
    }

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1, done_ = 0;
};

// Never done; the time past each round's end carries into the next one.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ActionInterval* getInnerAction() const { return inner_.get(); }
    const char* kind() const override { return "RepeatForever"; }
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    friend class ActionTrack;
    RefPtr<ActionInterval> inner_;
};

// Runs the inner action faster (speed above 1) or slower; it may change while running.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    const char* kind() const override { return "Speed"; }
    bool isDone() const override { return inner_->isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { inner_->step(dt * speed_); }
    Speed* clone() const override;
    Speed* reverse() const override;

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace eng
