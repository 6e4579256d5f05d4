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
    // True when the frame ran and left the action not done; false when nothing was changed.
    static bool step(Action* action, float dt);
};

}  // namespace eng
