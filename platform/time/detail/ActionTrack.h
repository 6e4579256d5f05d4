#pragma once
// The common frame of a built-in composition, run flat: down through a repeat-forever, eases and
// sequences to the one action the frame updates, without a virtual call on the way. It works on
// the very objects the composition is made of and writes exactly what their own step would (the
// stepped action's clock, then the bottom action's update), so whoever looks at them sees the
// same state; their own member functions share the arithmetic. A frame in which anything else
// would happen (a clock's first tick, a step or round ending, a game's own action class on the
// way down) is left untouched for the objects' own step.
#include <cstdint>

#include "time/ColorActions.h"
#include "time/CompositeActions.h"
#include "time/EaseActions.h"
#include "time/MoveActions.h"
#include "time/RepeatActions.h"
#include "time/TransformActions.h"

namespace eng {

class ActionTrack {
public:
    // Every role below RepeatForever keeps ActionInterval's step and isDone. Other is zero: an
    // object that never started is none of the track's own.
    enum class Role : uint8_t { Other, RepeatForever, Ease, Sequence, Repeat, Move, Scale, Rotate, Fade, Delay };
    static constexpr int TRACE = 3;

    // True when the frame ran and left the action not done; false when nothing was changed. A
    // frame that runs notes in `trace`, when given, the objects it went through below the action.
    // Inline in the manager's frame loop: a call a target costs more than it would save in code.
    [[gnu::always_inline]] static bool step(Action* action, float dt, const void** trace);
    static void learnRole(Action* action);  // on the action's first start
};

inline bool ActionTrack::step(Action* action, float dt, const void** trace) {
    auto roleOf = [](const Action* a) { return static_cast<Role>(a->trackRole_); };

    // The action whose clock moves: the action itself, or what it repeats forever.
    Action* stepped = action;
    Role role = roleOf(action);
    if (role == Role::RepeatForever) {
        if (!action->target_) return false;
        stepped = static_cast<RepeatForever*>(action)->inner_.get();
        role = roleOf(stepped);
    }
    if (role <= Role::RepeatForever) return false;  // none of ours, or a repeat-forever within one
    auto* clock = static_cast<ActionInterval*>(stepped);
    if (clock->firstTick_) return false;
    const float elapsed = clock->elapsed_ + dt;
    if (elapsed >= clock->duration_) return false;  // done: the action or the round ends
    float t = ActionInterval::timeAt(elapsed, clock->duration_);

    // Down to the action this frame updates, changing nothing on the way.
    Action* bottom = stepped;
    Action* list = nullptr;  // the last sequence or repeat on the way
    for (;; role = roleOf(bottom)) {
        if (role == Role::Ease) {
            auto* ease = static_cast<ActionEase*>(bottom);
            if (!ease->inner_) return false;
            t = ease->curve_(t, ease->parameter_);
            bottom = ease->inner_.get();
        } else if (role == Role::Sequence || role == Role::Repeat) {
            if (!bottom->target_) return false;
            float local = 0;
            FiniteTimeAction* within = role == Role::Sequence
                                           ? static_cast<Sequence*>(bottom)->withinCurrentStep(t, local)
                                           : static_cast<Repeat*>(bottom)->withinCurrentRound(t, local);
            if (!within) return false;
            list = bottom;
            t = local;
            bottom = within;
        } else {
            break;
        }
    }
    clock->elapsed_ = elapsed;
    if (trace) {  // before the bottom update, which may call game code that changes the manager
        trace[0] = stepped;
        trace[1] = list;
        trace[2] = bottom;
    }
    if (role == Role::Move) {  // the commonest steps' own update, called by name
        static_cast<MoveBy*>(bottom)->MoveBy::update(t);
    } else if (role == Role::Scale) {  // PairAction's update with ScaleAction's apply
        auto* scale = static_cast<ScaleAction*>(bottom);
        if (scale->target_) scale->ScaleAction::apply(scale->xAt(t), scale->yAt(t));
    } else if (role == Role::Rotate) {
        static_cast<RotateAction*>(bottom)->RotateAction::update(t);
    } else if (role == Role::Fade) {
        static_cast<FadeTo*>(bottom)->FadeTo::update(t);
    } else if (role != Role::Delay) {  // a delay's update does nothing
        bottom->update(t);
    }
    return true;
}

}  // namespace eng
