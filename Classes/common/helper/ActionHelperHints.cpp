// The endless finger hints: each loops on its node until the node's actions are stopped.
#include <algorithm>

#include "common/helper/ActionHelper.h"
#include "common/helper/MoveOvalBy.h"

namespace {
// Seconds a hint stays hidden between two passes; runMoveHideAction2 has its own pause instead.
constexpr float kHintPause = 2.7f;

// Nothing here stops a loop already running on the node, so a caller replacing one hint with
// another has to stop the old one first.
void loop(eng::Node* node, eng::ActionInterval* cycle) { node->runAction(eng::RepeatForever::create(cycle)); }
}  // namespace

void ActionHelper::runMoveHideAction(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to, float duration) {
    node->setPosition(from);
    // The move ends at `to`, so each pass begins by placing the node back on `from` while it is
    // still hidden. With the default duration a cycle takes 0.8 + 2.7 = 3.5 seconds.
    loop(node, eng::Sequence::create(eng::Place::create(from), eng::Show::create(), eng::MoveTo::create(duration, to),
                                     eng::Hide::create(), eng::DelayTime::create(kHintPause)));
}

void ActionHelper::runBezierMoveHideAction(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to,
                                           float duration) {
    node->setPosition(from);
    node->setVisible(true);
    // Both controls share this point, halfway across and 160 above the higher end: from (0, 100)
    // to (200, 300) it is (100, 460).
    eng::Vec2 control((from.x + to.x) / 2, std::max(from.y, to.y) + 160);
    // This hint disappears by opacity, not by visibility, which is why the node has to be made
    // visible once beforehand. The zero-length move and fades act as instant steps.
    loop(node, eng::Sequence::create(eng::MoveTo::create(0, from), eng::FadeTo::create(0, 255),
                                     eng::BezierTo::create(duration, {to, control, control}), eng::FadeTo::create(0, 0),
                                     eng::DelayTime::create(kHintPause)));
}

void ActionHelper::runMoveTwoHideAction(eng::Node* node, const eng::Vec2& first, const eng::Vec2& second,
                                        const eng::Vec2& third, float duration) {
    node->setPosition(first);
    // Only the first point is read as a world point; the other two are used as they are.
    eng::Vec2 start = node->getParent() ? node->getParent()->convertToNodeSpace(first) : first;
    // Each leg takes the full duration, so a pass shows the node for twice that time.
    loop(node, eng::Sequence::create(eng::Place::create(start), eng::Show::create(),
                                     eng::MoveTo::create(duration, second), eng::MoveTo::create(duration, third),
                                     eng::Hide::create(), eng::DelayTime::create(kHintPause)));
}

void ActionHelper::runRoteHideAction(eng::Node* node, float angle, float duration) {
    // A pass ends with the node still turned to `angle`, so the rotation is reset before the node
    // shows again. The 0.1 second turn back to 0 separates the two slow turns.
    loop(node, eng::Sequence::create(eng::CallFuncN::create([](eng::Node* target) { target->setRotation(0); }),
                                     eng::Show::create(), eng::RotateTo::create(duration, angle),
                                     eng::RotateTo::create(0.1f, 0), eng::RotateTo::create(duration, angle),
                                     eng::Hide::create(), eng::DelayTime::create(kHintPause)));
}

void ActionHelper::runMoveOvalByHideAction(eng::Node* node, const eng::Vec2& centre, float a, float b, float duration,
                                           bool anticlockwise) {
    OvalConfig config{centre, a, b, anticlockwise, 0, 0};
    loop(node, eng::Sequence::create(eng::Show::create(), MoveOvalBy::create(duration, config), eng::Hide::create(),
                                     eng::DelayTime::create(kHintPause)));
}

void ActionHelper::runMoveHideAction2(eng::Node* node) {
    if (!node) return;
    // createMovePrompt is finite and returns to where it began, so it can sit inside a sequence
    // and the passes do not drift. One cycle is 1 second of nudges plus 3 seconds hidden.
    loop(node, eng::Sequence::create(eng::Show::create(), createMovePrompt(), eng::Hide::create(),
                                     eng::DelayTime::create(3.0f)));
}
