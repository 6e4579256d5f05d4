#include "time/TransformActions.h"

#include <cmath>

#include "scene/Node.h"

namespace eng {
namespace {
// The engine keeps a start angle's sign and drops whole turns of `period` degrees.
float wrapKeepingSign(float degrees, float period) { return std::fmod(degrees, degrees > 0 ? period : -period); }

// Adds or takes off one turn at most, so the result lies within -180..180 only for a delta within
// -540..540. A delta of 270 becomes -90; exactly 180 stays as it is.
float shortWay(float delta) {
    if (delta > 180) return delta - 360;
    if (delta < -180) return delta + 360;
    return delta;
}
}  // namespace

bool PairAction::init(float duration, float x, float y) {
    x_ = x;
    y_ = y;
    return initWithDuration(duration);
}

// The base call comes first because read goes through target_. Subclasses call this before setting
// their delta, which may depend on the start values read here.
void PairAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    read(startX_, startY_);
}

void PairAction::update(float t) {
    if (target_) apply(xAt(t), yAt(t));
}

void ScaleAction::read(float& x, float& y) const {
    x = target_->getScaleX();
    y = target_->getScaleY();
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return eng::create<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ScaleAction::startWithTarget(target);
    deltaX_ = x_ - startX_;
    deltaY_ = y_ - startY_;
}

ScaleTo* ScaleTo::clone() const { return create(duration_, x_, y_); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return eng::create<ScaleBy>(duration, factorX, factorY);
}

// The factor applies to the scale at the start: from 2 with a factor of 1.5 the delta is 1, and
// the scale ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleAction::startWithTarget(target);
    deltaX_ = startX_ * x_ - startX_;
    deltaY_ = startY_ * y_ - startY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, x_, y_); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse; otherwise 2 on one axis reverses to 0.5.
    if (x_ == 0 || y_ == 0) return nullptr;
    return create(duration_, 1 / x_, 1 / y_);
}

bool RotateAction::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

void RotateAction::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::create(float duration, float angle) { return eng::create<RotateTo>(duration, angle); }

// From 450 to 350, the start wraps to 90 and the delta of 260 becomes -100. The node ends at -10,
// the same heading as 350.
void RotateTo::startWithTarget(Node* target) {
    RotateAction::startWithTarget(target);
    start_ = wrapKeepingSign(target->getRotation(), 360);
    delta_ = shortWay(angle_ - start_);
}

RotateTo* RotateTo::clone() const { return create(duration_, angle_); }

RotateBy* RotateBy::create(float duration, float angle) { return eng::create<RotateBy>(duration, angle); }

// Neither the start nor the angle is wrapped, so 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    RotateAction::startWithTarget(target);
    start_ = target->getRotation();
    delta_ = angle_;
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

void SkewAction::read(float& x, float& y) const {
    x = target_->getSkewX();
    y = target_->getSkewY();
}

void SkewAction::apply(float x, float y) {
    target_->setSkewX(x);
    target_->setSkewY(y);
}

SkewTo* SkewTo::create(float duration, float skewX, float skewY) { return eng::create<SkewTo>(duration, skewX, skewY); }

// The start wraps at 180 rather than 360, since a skew's tangent repeats every half turn. A start
// of 200 becomes 20, so going to 30 takes a delta of 10.
void SkewTo::startWithTarget(Node* target) {
    SkewAction::startWithTarget(target);
    startX_ = wrapKeepingSign(startX_, 180);
    startY_ = wrapKeepingSign(startY_, 180);
    deltaX_ = shortWay(x_ - startX_);
    deltaY_ = shortWay(y_ - startY_);
}

SkewTo* SkewTo::clone() const { return create(duration_, x_, y_); }

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return eng::create<SkewBy>(duration, deltaX, deltaY);
}

void SkewBy::startWithTarget(Node* target) {
    SkewAction::startWithTarget(target);
    deltaX_ = x_;
    deltaY_ = y_;
}

SkewBy* SkewBy::clone() const { return create(duration_, x_, y_); }
SkewBy* SkewBy::reverse() const { return create(duration_, -x_, -y_); }

}  // namespace eng
