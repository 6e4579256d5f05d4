/*
 * Guides a knife through cut points taken in pairs, a start and then an end. Dragging comes first:
 * once the knife is within the move component's limit, dragging is disabled and the knife snaps to
 * the first point. A line component then passes each finger step to touchMoveCut, which moves the
 * knife and runs or pauses the blade. At the end point the used pair is dropped, and the knife
 * either glides to the next start with a new line or raises the final event. The target and points
 * must be set beforehand.
 */
#include "hamburger/hamburgerCutComponent.h"

#include "common/Registration.h"
#include "common/SoundPlayer.h"

REGISTER_CLASS(hamburgerCutComponent);

namespace {

// The shared line component raises nothing when its touch ends; the knife must hear the lift to
// pause its sawing, so its line reports the end and the cancel too.
class KnifeLine : public TouchLineComonent {
public:
    void touchEndLis(eng::Touch*, eng::Event*) override { dispatcherEvent(ComponentTouchEnd); }
    void touchCanceLis(eng::Touch*, eng::Event*) override { dispatcherEvent(ComponentTouchCancle); }
};

TouchLineComonent* newLine() {
    TouchLineComonent* line = eng::create<KnifeLine>();
    // Both touch components leave touches unswallowed, so the line does not keep a touch from the
    // drag component.
    if (line) line->setSwallowTouches(false);
    return line;
}

}  // namespace

bool hamburgerCutComponent::init() {
    if (!ZRComponent::init()) return false;
    cutCounter = 0;
    // This line has no listeners until startCut adds them, so finger moves do not cut while the
    // knife is still being dragged.
    lineComponent.reset(newLine());
    if (!lineComponent) return false;
    addComponent(lineComponent.get());
    moveComponent.reset(eng::create<TouchMoveComponent>());
    if (!moveComponent) return false;
    moveComponent->setSwallowTouches(false);
    moveComponent->setBrintTop(false);
    moveComponent->setMoveType(0);
    moveComponent->addListners(
        ComponentTouchMove, [this](ZRComponent* component, OperateListner* listener) { carry(component, listener); });
    addComponent(moveComponent.get());
    return true;
}

void hamburgerCutComponent::setTarget(ZRPolygon* target) {
    if (moveComponent) moveComponent->setTarget(target);
}

eng::Vec2 hamburgerCutComponent::sawOffset(const eng::Vec2& start, const eng::Vec2& end) {
    // A cut from (100, 200) to (400, 250) spans 300 by 50 and saws by (40, 0). Equal spans saw
    // vertically.
    return std::abs(start.x - end.x) > std::abs(start.y - end.y) ? eng::Vec2(sawDistance, 0)
                                                                 : eng::Vec2(0, sawDistance);
}

eng::Node* hamburgerCutComponent::blade() const {
    eng::Node* knife = getOwner();
    return knife ? knife->getChildByName("inner") : nullptr;
}

void hamburgerCutComponent::pauseBlade() const {
    if (eng::Node* inner = blade()) inner->pause();
}

void hamburgerCutComponent::carry(ZRComponent*, OperateListner*) {
    eng::Node* knife = getOwner();
    if (!knife || !moveComponent || !moveComponent->isEnabled() || !moveComponent->checkInlimit()) return;
    // Keeps this component alive through the dispatch below, in case a listener removes it from
    // the knife.
    KeepAlive alive(this);
    moveComponent->setEnabled(false);
    // Raised before the points are checked, so a listener can still supply them here.
    dispatcherEvent(move_to_target);
    if (cutPoints.size() < 2) return;
    // With cascading off, zero opacity hides only the knife's own picture and leaves the "inner"
    // child visible.
    knife->setCascadeOpacityEnabled(false);
    knife->setOpacity(0);
    if (eng::Node* inner = blade()) inner->setVisible(true);
    eng::RefPtr<hamburgerCutComponent> self(this);
    knife->runAction(eng::Sequence::create(eng::MoveTo::create(snapSeconds, cutPoints[0]),
                                           eng::CallFunc::create([self] { self->startCut(true); })));
}

void hamburgerCutComponent::startCut(bool first) {
    if (cutPoints.size() < 2 || !getOwner()) return;
    // The first cut uses the line made in init; later cuts need a new one because the finished
    // line is removed.
    if (!first || !lineComponent) {
        lineComponent.reset(newLine());
        if (!lineComponent) return;
        addComponent(lineComponent.get());
    }
    const eng::Vec2 start = cutPoints[0], end = cutPoints[1];
    lastPosition = start;
    lineComponent->setDirection(start - end);
    if (eng::Node* inner = blade()) {
        const eng::Vec2 offset = sawOffset(start, end);
        inner->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(sawStepSeconds, -offset), eng::MoveBy::create(sawStepSeconds, offset))));
        // The sawing loop is set up once and held paused; pushing forward resumes it, and pulling
        // back or lifting the finger pauses it.
        inner->pause();
    }
    lineComponent->addListners(ComponentTouchMove, [this](ZRComponent* component, OperateListner* listener) {
        touchMoveCut(component, listener);
    });
    for (const std::string& key : {ComponentTouchEnd, ComponentTouchCancle})
        lineComponent->addListners(key, [this](ZRComponent*, OperateListner*) { pauseBlade(); });
}

void hamburgerCutComponent::touchMoveCut(ZRComponent*, OperateListner* listener) {
    eng::Node* knife = getOwner();
    if (cutPoints.size() < 2 || !knife || !listener) return;
    KeepAlive alive(this);
    // Copies are needed: the finishing branch erases this pair, and a cut_count listener may
    // replace the list.
    const eng::Vec2 start = cutPoints[0], end = cutPoints[1];
    eng::Vec2 next = lastPosition + listener->getData().value<eng::Vec2>();
    const float cutLength = (start - end).lengthSquared();
    const float fromStart = (next - start).lengthSquared();
    // Squared lengths are compared. For a cut from (0, 0) to (100, 0) the limit is 10000; a step
    // to x = -5 gives 105 squared, 11025, and is ignored.
    if ((next - end).lengthSquared() > cutLength) {  // pushed back past the start
        pauseBlade();
        return;
    }
    // On the same cut, going from x = 40 to 30 compares 900 with 1600 and moves without sawing. A
    // step of no length also lands here.
    if (fromStart <= (lastPosition - start).lengthSquared()) {  // pulled back: moves without sawing
        pauseBlade();
        knife->setPosition(next);
        lastPosition = next;
        return;
    }
    if (eng::Node* inner = blade()) inner->resume();
    if (fromStart < cutLength) {
        knife->setPosition(next);
        lastPosition = next;
        return;
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/cut.mp3");
    if (eng::Node* inner = blade()) inner->stopAllActions();
    next.y = end.y;
    cutPoints.erase(cutPoints.begin(), cutPoints.begin() + 2);
    ++cutCounter;
    if (lineComponent) {
        // This method runs inside the line's own listener, so the extra reference keeps the line
        // from being destroyed during the call.
        eng::RefPtr<TouchLineComonent> finished = lineComponent;
        lineComponent.reset();
        removeComponent(finished->getName());
        if (finished->getOwner()) finished->getOwner()->removeComponent(finished.get());
    }
    dispatcherEventWithData(cut_count, cutCounter);
    // The count is raised before the end: four points give counts 1 and 2, then cut_end. A single
    // leftover point also ends the cutting.
    if (cutPoints.size() < 2) {
        dispatcherEvent(cut_end);
    } else {
        if (eng::Node* inner = blade()) {
            const eng::Size size = knife->getContentSize();
            // The saw loop may have stopped part way through a stroke, so the blade is centred
            // again before the next one starts.
            inner->setPosition(size.width / 2, size.height / 2);
        }
        eng::RefPtr<hamburgerCutComponent> self(this);
        knife->runAction(eng::Sequence::create(eng::MoveTo::create(toNextCutSeconds, cutPoints[0]),
                                               eng::CallFunc::create([self] { self->startCut(false); })));
    }
    knife->setPosition(next);
    lastPosition = next;
}
