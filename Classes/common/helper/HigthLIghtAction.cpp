/*
 * Blends linearly between two highlight factors and hands the result to HighLightUtil on each
 * update; clone and reverse build new actions from the stored values.
 */
#include "common/helper/HigthLIghtAction.h"

#include "common/helper/HighLightUtil.h"

HigthLIghtAction* HigthLIghtAction::create(float duration, float from, float to) {
    return eng::create<HigthLIghtAction>(duration, from, to);
}

bool HigthLIghtAction::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

HigthLIghtAction* HigthLIghtAction::clone() const { return create(duration_, from_, to_); }

HigthLIghtAction* HigthLIghtAction::reverse() const { return create(duration_, to_, from_); }

void HigthLIghtAction::update(float t) {
    // From 1 to 2, t = 0.25 gives 1.25.
    if (target_) HighLightUtil::setHiLight(target_, from_ + t * (to_ - from_));
}
