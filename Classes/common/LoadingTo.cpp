/*
 * Each update turns the elapsed fraction t into a percent on the straight line between a start and
 * an end value and writes it to the target bar. One action reads its start from the bar in
 * startWithTarget, so that has to run before update; the other is given both ends at creation.
 */
#include "common/LoadingTo.h"

#include "eng.h"

namespace {

// A target that is not a loading bar is left alone.
void showPercent(eng::Node* target, float percent) {
    if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(target)) bar->setPercent(percent);
}

}  // namespace

LoadingTo* LoadingTo::create(float duration, float percent) { return eng::create<LoadingTo>(duration, percent); }

bool LoadingTo::initWithDuration(float duration, float percent) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    toPercent = percent;
    return true;
}

void LoadingTo::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<eng::ui::LoadingBar*>(target);
    // Read anew at each start, so running the action again begins from what the bar shows then.
    fromPercent = bar ? bar->getPercent() : 0;
}

// From 20 to 80, t = 0.25 gives 20 + 0.25 * 60 = 35.
void LoadingTo::update(float t) { showPercent(target_, fromPercent + t * (toPercent - fromPercent)); }

// The start percent is not passed on: the copy reads its own when it starts.
LoadingTo* LoadingTo::clone() const { return create(duration_, toPercent); }

LoadingFromTo* LoadingFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return eng::create<LoadingFromTo>(duration, fromPercentage, toPercentage);
}

bool LoadingFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    fromPercent = fromPercentage;
    toPercent = toPercentage;
    return true;
}

void LoadingFromTo::update(float t) { showPercent(target_, fromPercent + t * (toPercent - fromPercent)); }

LoadingFromTo* LoadingFromTo::clone() const { return create(duration_, fromPercent, toPercent); }

LoadingFromTo* LoadingFromTo::reverse() const { return create(duration_, toPercent, fromPercent); }
