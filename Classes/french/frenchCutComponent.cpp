/*
 * Guides a knife through a list of cuts, in two stages with a drag each. The free drag carries the
 * whole knife until its check point is in the target; it is then switched off and the knife snaps
 * to the first cut. From there armCut and touchMoveCut take turns: one prepares the line drag for
 * the cut at the front of cutPoints, the other moves the knife and drops that pair of points when
 * its end is passed. The line drag is thrown away after each cut and built anew for the next.
 */
#include "french/frenchCutComponent.h"

#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/TouchLineComonent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRPolygon.h"
#include "eng.h"

REGISTER_CLASS(frenchCutComponent);

namespace {

// The line drag itself reports nothing when the finger lifts; the knife must hear it to stop the
// blade chopping in mid-air. It keeps the line drag's class name, so it sits in the same slot.
class CutLineDrag : public TouchLineComonent {
public:
    void touchEndLis(eng::Touch* touch, eng::Event* event) override { TouchNodeComponent::touchEndLis(touch, event); }
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override {
        TouchNodeComponent::touchCanceLis(touch, event);
    }
};

eng::ActionManager* actions() { return eng::Director::getInstance()->getActionManager(); }

}  // namespace

bool frenchCutComponent::init() {
    if (!ZRComponent::init()) return false;
    cutCount = 0;
    // The line drag has no listeners until armCut, so it cannot move the knife during the free
    // drag.
    lineDrag = newLineDrag();
    freeDrag = eng::create<TouchMoveComponent>();
    if (!lineDrag || !freeDrag) return false;
    freeDrag->setSwallowTouches(false);
    freeDrag->setBrintTop(false);
    freeDrag->setMoveType(0);
    freeDrag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { freeDragMove(); });
    addComponent(freeDrag);
    return true;
}

TouchLineComonent* frenchCutComponent::newLineDrag() {
    TouchLineComonent* line = eng::create<CutLineDrag>();
    if (!line) return nullptr;
    line->setSwallowTouches(false);
    addComponent(line);
    return line;
}

void frenchCutComponent::setTarget(ZRPolygon* target) {
    if (freeDrag) freeDrag->setTarget(target);
}

// Null without an owner or without a child of that name; pausing and resuming then do nothing.
eng::Node* frenchCutComponent::blade() const {
    eng::Node* knife = getOwner();
    return knife ? knife->getChildByName(bladeName) : nullptr;
}

void frenchCutComponent::pauseChop() {
    if (eng::Node* inner = blade()) actions()->pauseTarget(inner);
}

void frenchCutComponent::resumeChop() {
    if (eng::Node* inner = blade()) actions()->resumeTarget(inner);
}

void frenchCutComponent::freeDragMove() {
    if (!freeDrag || !freeDrag->checkInlimit()) return;
    // A listener may let go of this component during the event, and the code below still uses its
    // members.
    KeepAlive alive(this);
    // Switched off before the event, so that further moves cannot start the snap again.
    freeDrag->setEnabled(false);
    dispatcherEvent(move_to_target);
    eng::Node* knife = getOwner();
    eng::Node* inner = blade();
    // Checked after the event, so a listener of move_to_target can still supply the cut points.
    if (!knife || !inner || cutPoints.size() < 2) return;
    // Without cascading, opacity 0 hides the knife's own picture and leaves the blade, its child,
    // visible.
    knife->setCascadeOpacityEnabled(false);
    knife->setOpacity(0);
    inner->setVisible(true);
    knife->runAction(eng::Sequence::create(eng::MoveTo::create(snapSeconds, cutPoints[0]),
                                           eng::CallFunc::create([this] { armCut(); })));
}

void frenchCutComponent::armCut() {
    eng::Node* inner = blade();
    if (!lineDrag || !inner || cutPoints.size() < 2) return;
    knifePosition = cutPoints[0];
    lineDrag->setDirection(cutPoints[0] - cutPoints[1]);
    // Each chop goes 40 down and 40 up, so the blade does not drift. It is paused at once and
    // waits for the first downward move.
    inner->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(chopHalfSeconds, {0, -chopDepth}), eng::MoveBy::create(chopHalfSeconds, {0, chopDepth}))));
    pauseChop();
    lineDrag->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner* l) { touchMoveCut(c, l); });
    lineDrag->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { pauseChop(); });
    lineDrag->addListners(ComponentTouchCancle, [this](ZRComponent*, OperateListner*) { pauseChop(); });
}

void frenchCutComponent::touchMoveCut(ZRComponent*, OperateListner* listener) {
    eng::Node* knife = getOwner();
    eng::Node* inner = blade();
    if (!knife || cutPoints.size() < 2) return;
    const eng::Vec2 delta = listener ? listener->getData().value<eng::Vec2>() : eng::Vec2();
    const float height = knifePosition.y + delta.y;
    // The step is dropped and knifePosition stays as it was: start 400, knife at 390, step +15
    // leaves the knife at 390.
    if (height >= cutPoints[0].y) {
        pauseChop();  // never above the start of the cut
        return;
    }
    KeepAlive alive(this);
    knifePosition.y = height;
    knifePosition.x += delta.x;
    if (delta.y < 0) {
        resumeChop();
        // The end must be passed, not just reached. With the end at 100, a knife at 105 and a step
        // of -20 give 85, which is set back to 100.
        if (knifePosition.y < cutPoints[1].y) {
            SingleInstance<SoundPlayer>::getInstance()->playEffect(cutSound);
            if (inner) inner->stopAllActions();
            knifePosition.y = cutPoints[1].y;
            // The next cut's start and end move to the front, so indexes 0 and 1 mean the current
            // cut everywhere.
            cutPoints.erase(cutPoints.begin(), cutPoints.begin() + 2);
            ++cutCount;
            removeComponent(lineDrag->getName());
            lineDrag = nullptr;
            knife->setPosition(knifePosition);
            dispatcherEventWithData(cut_count, cutCount);
            if (cutPoints.size() < 2) {
                dispatcherEvent(cut_end);
                return;
            }
            // The chop was stopped at some point of its stroke, so the blade may hang up to 40 too
            // low; this centres it again.
            if (inner) inner->setPosition(knife->getContentSize().width * 0.5f, knife->getContentSize().height * 0.5f);
            knife->runAction(
                eng::Sequence::create(eng::MoveTo::create(glideSeconds, cutPoints[0]), eng::CallFunc::create([this] {
                                          knifePosition = cutPoints[0];
                                          // Built only on arrival, so no line drag can move the
                                          // knife while it glides.
                                          lineDrag = newLineDrag();
                                          armCut();
                                      })));
            return;
        }
    } else {
        pauseChop();
    }
    knife->setPosition(knifePosition);
}
