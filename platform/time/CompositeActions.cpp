/*
 * Runs actions inside another action: in order, all together, or on a different node. A sequence
 * or spawn turns its own t into seconds with duration_ and hands each child a time on the child's
 * own scale. Children go through startWithTarget, update and stop, and the currentStarted_ and
 * finished_ state decides which of them still need a stop. The list retains its children until it
 * is destroyed; clone and reverse build new compositions from copies of the children, so no
 * running state is shared.
 */
#include "time/CompositeActions.h"

#include <algorithm>

#include "scene/Node.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return eng::create<DelayTime>(duration); }

// --- ActionList

ActionList::~ActionList() {
    // Balances the retain in initWithActions. The list holds no nulls, so no check is needed.
    for (FiniteTimeAction* action : actions_) action->release();
}

bool ActionList::initWithActions(const std::vector<FiniteTimeAction*>& actions, float duration) {
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        actions_.push_back(action);
    }
    // A list that is empty or holds nothing but nulls fails here, so a composition that was set up
    // has at least one step.
    return !actions_.empty() && initWithDuration(duration);
}

namespace {
// Lets init measure the same steps that initWithActions keeps. If nulls were counted, the entries
// of starts_ would no longer line up with actions_.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(result), [](auto* a) { return a != nullptr; });
    return result;
}

std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions) result.push_back(action->clone());
    return result;
}

// Every step reversed, or nothing when one of them has no reverse.
std::vector<FiniteTimeAction*> reverses(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* reversed = action->reverse();
        // The empty result can stand for failure because a composition that was set up has at
        // least one step.
        if (!reversed) return {};
        result.push_back(reversed);
    }
    return result;
}
}  // namespace

// --- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return eng::create<Sequence>(actions); }

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : withoutNulls(actions)) {
        // Each start is the sum of the durations before it: steps of 1, 0 and 2 seconds start at
        // 0, 1 and 1, and the total is 3.
        starts_.push_back(total);
        total += action->getDuration();
    }
    return initWithActions(actions, total);
}

// Caches what a frame needs to know about the step. An index equal to the number of steps means
// finished: currentStep_ becomes null, which turns off withinCurrentStep, and the loop in update
// has nothing to run.
void Sequence::enter(size_t index) {
    current_ = index;
    currentStarted_ = false;
    currentStep_ = index < actions_.size() ? actions_[index] : nullptr;
    currentStart_ = index < starts_.size() ? starts_[index] : 0;
    currentIsLast_ = index + 1 == actions_.size();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The first step is made current but not started; update starts each step when the time
    // reaches it, so a step reads the node's state as the earlier steps left it.
    enter(0);
}

void Sequence::stop() {
    // A step that was entered but not yet started gets no stop. Entering the end position
    // afterwards keeps a second call from stopping the same step again.
    if (current_ < actions_.size() && currentStarted_) currentStep_->stop();
    enter(actions_.size());
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    float local = 0;
    // The common case, where the time stays inside a running step, ends here. The loop below
    // handles starting steps and passing from one to the next.
    if (FiniteTimeAction* step = withinCurrentStep(t, local)) {
        step->update(local);
        return;
    }
    const bool atEnd = t >= 1;  // passes every step whatever the rounding of the starts
    const float now = t * duration_;
    // One call may go through several steps. With steps of 1 and 2 seconds and a first update at t
    // = 0.5, now is 1.5: the first step is started, updated to 1 and stopped, then the second is
    // started and updated to (1.5 - 1) / 2 = 0.25.
    while (current_ < actions_.size()) {
        FiniteTimeAction* step = currentStep_;
        const float start = currentStart_, length = step->getDuration();
        const bool last = currentIsLast_;
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(target_);
        } else if (length <= 0) {
            return;  // a last step of zero duration ran when it was reached
        }
        // Zero duration is handled first, as the branches below divide by length.
        if (length <= 0) {
            step->update(1);
        } else if (last) {
            // At t == 1 the step gets exactly 1 instead of a quotient that may be off by rounding.
            step->update(t == 1 ? 1 : (now - start) / length);  // an ease's overshoot reaches the last step
        } else if (atEnd || now >= start + length) {
            step->update(1);
        } else {
            step->update((now - start) / length);
            return;
        }
        if (last) return;  // the last step stops with the sequence
        // The step is stopped before the next one is entered, so two steps of a sequence do not
        // overlap.
        step->stop();
        enter(current_ + 1);
    }
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverses(actions_);
    if (reversed.empty()) return nullptr;
    // The steps are reversed one by one and then in order: A, B becomes B reversed, then A
    // reversed.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

// --- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return eng::create<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : withoutNulls(actions)) longest = std::max(longest, action->getDuration());
    return initWithActions(actions, longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the flags of an earlier run, so the same spawn can be started again.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    // Marks every step finished, so calling stop twice does not stop a step twice.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const float now = t * duration_;
    // With steps of 1 and 2 seconds at t = 0.75, now is 1.5: the first step is past its end, so it
    // gets 1, is stopped and marked finished; the second gets 0.75.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const float length = action->getDuration();
        // Steps as long as the spawn are not marked finished here, even at t = 1; stop() ends
        // them.
        if (length > 0 && length >= duration_) {
            action->update(t);  // the longest steps follow the spawn's time, overshoot included
            continue;
        }
        // A step of zero duration counts as complete, so it runs once on the first update.
        const float local = length > 0 ? now / length : 1;
        if (local < 1) {
            action->update(local);
            continue;
        }
        action->update(1);
        action->stop();
        finished_[i] = true;
    }
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverses(actions_);
    return reversed.empty() ? nullptr : create(reversed);
}

// --- TargetedAction

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return eng::create<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return false;
    forcedTarget_.reset(target);
    action_.reset(action);
    // The duration is the inner action's own, so update can pass t on unchanged.
    return initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() = default;

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The base class gets the node that runs this action, while the inner action gets the chosen
    // one. target_ then serves update as a sign that the action is running.
    action_->startWithTarget(forcedTarget_.get());
}

void TargetedAction::stop() {
    action_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (target_) action_->update(t);
}

// The copy acts on the same node but has its own inner action, since an action holds the state of
// its run.
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_.get(), action_->clone()); }

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* reversed = action_->reverse();
    return reversed ? create(forcedTarget_.get(), reversed) : nullptr;
}

}  // namespace eng
