#pragma once
// The common frame of a built-in composition, run flat: down through a repeat-forever, eases and
// sequences to the one action the frame updates, without a virtual call on the way. It works on
// the very objects the composition is made of and writes exactly what their own step would (the
// stepped action's clock, then the bottom action's update), so whoever looks at them sees the
// same state; their own member functions share the arithmetic. A frame in which anything else
// would happen (a clock's first tick, a step or round ending, a game's own action class on the
// way down) is left untouched for the objects' own step.
namespace eng {

class Action;

class ActionTrack {
public:
    static constexpr int TRACE = 3;
    // True when the frame ran and left the action not done; false when nothing was changed. A
    // frame that runs notes in `trace`, when given, the objects it went through below the action.
    static bool step(Action* action, float dt, const void** trace);
    static void learnRole(Action* action);  // on the action's first start
};

}  // namespace eng
