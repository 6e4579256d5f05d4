/*
 * Performs changes that take a single step: placing, showing, hiding or removing a node, or
 * calling a function. The whole effect sits in update, which ignores t, so a second update repeats
 * it; that matters for the toggle and the callbacks. Actions that change a node do nothing without
 * a target.
 */
#include "time/InstantActions.h"

#include "scene/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return eng::create<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float t) {
    if (target_) target_->setPosition(position_);
}

Show* Show::create() { return eng::create<Show>(); }
void Show::update(float t) {
    if (target_) target_->setVisible(true);
}
// Defined here because Hide is declared after Show in the header.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return eng::create<Hide>(); }
void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return eng::create<ToggleVisibility>(); }
void ToggleVisibility::update(float t) {
    // Depends on the present state, so two runs cancel out; this is why its reverse is simply a
    // clone.
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return eng::create<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    if (!target_) return;
    RefPtr<Node> keepAlive(target_);  // whoever steps this may not hold the node
    target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> function) { return eng::create<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float t) {
    RefPtr<CallFunc> keepAlive(this);  // the function may stop the action that holds this step
    // Calling an empty std::function throws, hence the check.
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return eng::create<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::update(float t) {
    RefPtr<CallFuncN> keepAlive(this);
    // The function may let go of the node as well as of this action, so both are held until it
    // returns. Without a target the function is still called, with null.
    RefPtr<Node> keepTarget(target_);
    if (function_) function_(target_);
}

}  // namespace eng
