/*
 * Finds which role an action plays for the flat track and records it on the action itself, with a
 * flag that says the role is known.
 */
#include "time/detail/ActionTrack.h"

#include <typeinfo>

namespace eng {
namespace {
using Role = ActionTrack::Role;

// typeid matches the exact class only, so FadeIn and FadeOut are named beside their base FadeTo,
// and a game's own subclass of MoveTo falls to Other.
Role exactRole(const Action* action) {
    const std::type_info& type = typeid(*action);
    if (type == typeid(RepeatForever)) return Role::RepeatForever;
    if (type == typeid(Sequence)) return Role::Sequence;
    if (type == typeid(MoveBy) || type == typeid(MoveTo)) return Role::Move;
    if (type == typeid(ScaleTo) || type == typeid(ScaleBy)) return Role::Scale;
    if (type == typeid(Repeat)) return Role::Repeat;
    if (type == typeid(RotateTo) || type == typeid(RotateBy)) return Role::Rotate;
    if (type == typeid(FadeTo) || type == typeid(FadeIn) || type == typeid(FadeOut)) return Role::Fade;
    if (type == typeid(DelayTime)) return Role::Delay;
    return Role::Other;
}

}  // namespace

void ActionTrack::learnRole(Action* action) {
    // Only CurveEase sets a curve, and nothing derives from it.
    const auto* ease = dynamic_cast<const ActionEase*>(action);
    action->trackRole_ = static_cast<uint8_t>(ease && ease->curve_ ? Role::Ease : exactRole(action));
    action->trackRoleKnown_ = true;
}

}  // namespace eng
