// The patty cycle of the frying step: a raw patty from the plate into the pan, the first side,
// the turn, the second side, onto the serving plate; after the third the plate is presented.
#include "common/SoundPlayer.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/TouchNodeComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/NodalHelper.h"
#include "hamburger/hamburgerHamburgerBakeLayer.h"
#include "hamburger/hamburgerparticleLayer.h"

namespace {

// These names are the keys for removeComponent. The same nodes serve all three patties, so the
// component of the last round is taken off before a new one is added.
const std::string& dragName() { return TouchMoveComponent::_classInfo.getClassName(); }
const std::string& tapName() { return TouchNodeComponent::_classInfo.getClassName(); }

// A drag that springs back unless dropped with its middle over the target's world rectangle.
TouchMoveComponent* dropOnto(eng::Node* item, eng::Node* target) {
    auto* drag = eng::create<TouchMoveComponent>();
    if (!drag) return nullptr;
    drag->setMoveType(0);
    // The rectangle is measured once, at this moment. Call this only when the target has reached
    // its final place, or the drop area will lie where the target was during its flight.
    drag->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(target)));
    item->addComponent(drag);
    return drag;
}

// Out to the right, then hidden and back at its place for its next entrance.
void sendAway(eng::Node* plate, std::function<void()> then = nullptr) {
    // The home position must be read before the exit moves the plate, since the next entrance uses
    // the plate's current position as its destination.
    const eng::Vec2 home = plate->getPosition();
    ActionHelper::hide(plate, ActionHelper::kShowFromRight, [plate, home, then] {
        plate->setVisible(false);
        plate->setPosition(home);
        if (then) then();
    });
}

}  // namespace

void hamburgerHamburgerBakeLayer::shake(eng::Node* patty) {
    eng::Action* shaking = eng::RepeatForever::create(ActionHelper::createShakeAction(3.7f, 0.05f));
    // The action repeats forever, so the tag is the only handle by which stopShaking can end it
    // without touching the patty's other actions.
    shaking->setTag(shakeTag);
    patty->runAction(shaking);
}

void hamburgerHamburgerBakeLayer::stopShaking(eng::Node* patty) {
    patty->stopActionByTag(shakeTag);
    // The shake can be cut off at any offset; resetting the position keeps small shifts from
    // adding up over the two sides and three patties.
    patty->setPosition(pattyHome);
}

// Starts one round of the cycle and is called again for each further patty. The raw patty was
// hidden when it went into the pan, so it is shown again here.
void hamburgerHamburgerBakeLayer::showGetPlate() {
    eng::Node* plate = node("getPlate");
    eng::Node* raw = node("meat");
    if (!plate || !raw) return;
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    raw->removeComponent(dragName());
    raw->setVisible(true);
    ActionHelper::showBackOut(plate, plate->getPosition(), ActionHelper::kShowFromRight, [this, raw] {
        eng::Node* limit = node("limit");
        // The drag is added after the plate has arrived, so the patty cannot be pulled away while
        // it is still flying in.
        TouchMoveComponent* drag = limit ? dropOnto(raw, limit) : nullptr;
        if (!drag) return;
        drag->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner* l) { mvoeEnd(c, l); });
        if (finger)
            ActionHelper::runBezierMoveHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, raw),
                                                  NodalHelper::getLocationPosByOtherNode(finger, limit), 1.3f);
    });
    plate->setVisible(true);
}

void hamburgerHamburgerBakeLayer::mvoeEnd(ZRComponent* component, OperateListner*) {
    auto* drag = dynamic_cast<TouchMoveComponent*>(component);
    eng::Node* raw = drag ? drag->getOwner() : nullptr;
    eng::Node* patty = node("pot_meat");
    if (!raw || !patty) return;
    // Blocks another grab during the 0.5 s glide to the pan.
    drag->setEnabled(false);
    stopPrompt();
    eng::RefPtr<TouchMoveComponent> held(drag);
    raw->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, hamburger::onCentreOf(raw, patty)),
                                         eng::CallFunc::create([this, raw, patty, held] {
                                             auto* rawPicture = dynamic_cast<eng::Sprite*>(raw);
                                             auto* inPan = dynamic_cast<eng::Sprite*>(patty);
                                             // The pan patty is reused and still wears the turned
                                             // picture from the round before, so the raw picture
                                             // is copied back onto it. Without this the second
                                             // patty would look fried from the start.
                                             if (rawPicture && inPan)
                                                 inPan->setSpriteFrame(rawPicture->getSpriteFrame());
                                             patty->setVisible(true);
                                             raw->setVisible(false);
                                             // Done after hiding, so the raw patty's return to its
                                             // starting place is not seen.
                                             held->backToStart();
                                             if (eng::Node* plate = node("getPlate")) sendAway(plate);
                                             fry(patty);
                                         })));
}

// Starts the first side. The sound loop and the bubbles run on through the turn and are stopped
// only after the second side; the loop's id is kept for that.
void hamburgerHamburgerBakeLayer::fry(eng::Node* patty) {
    loopEffectId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/fry.mp3");
    if (auto* bubble = dynamic_cast<eng::ParticleSystem*>(node("bubble"))) bubble->resetSystem();
    shake(patty);
    // The tap component does not exist during the 4 s of frying, so an early touch cannot turn the
    // patty.
    ActionHelper::delayFunc(fryingSeconds, this, [this, patty] {
        stopShaking(patty);
        pointAt(patty);
        patty->removeComponent(tapName());
        auto* tap = eng::create<TouchNodeComponent>();
        if (!tap) return;
        patty->addComponent(tap);
        tap->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner*) { turn(c); });
    });
}

void hamburgerHamburgerBakeLayer::turn(ZRComponent* tap) {
    eng::Node* patty = tap->getOwner();
    tap->setEnabled(false);
    stopPrompt();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/loading_3.mp3");
    // Raised to 7 for the flip so that it is drawn over siblings with a lower order, then set back
    // to 0 on landing.
    patty->setLocalZOrder(7);
    auto* picture = dynamic_cast<eng::Sprite*>(patty);
    // The height shrinks to zero in 0.5 s, the picture is swapped while nothing of it can be seen,
    // and the height grows back in 0.5 s. Together that fills the 1.0 s jump, which has no offset
    // and so lands where it began.
    patty->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 150, 1),
                           eng::Sequence::create(eng::ScaleTo::create(0.5f, 1, 0), eng::CallFunc::create([picture] {
                                                     if (picture) picture->setTexture(turnedPatty);
                                                 }),
                                                 eng::ScaleTo::create(0.5f, 1))),
        eng::CallFunc::create([this, patty] {
            patty->setLocalZOrder(0);
            shake(patty);
            // The second side needs no tap: after another 4 s the sound and bubbles stop and the
            // serving plate comes by itself.
            ActionHelper::delayFunc(fryingSeconds, this, [this, patty] {
                SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(loopEffectId);
                loopEffectId = -1;
                if (auto* bubble = dynamic_cast<eng::ParticleSystem*>(node("bubble"))) bubble->stopSystem();
                SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/fry ready.mp3");
                stopShaking(patty);
                showPutPlate();
            });
        })));
}

void hamburgerHamburgerBakeLayer::showPutPlate() {
    eng::Node* plate = node("putPlate");
    eng::Node* patty = node("pot_meat");
    if (!plate || !patty) return;
    // The pan patty keeps its drag from the previous serving, disabled; it is removed so that only
    // the new one reacts.
    patty->removeComponent(dragName());
    patty->setVisible(true);
    ActionHelper::showBackOut(plate, plate->getPosition(), ActionHelper::kShowFromRight, [this, plate, patty] {
        // Made after the serving plate has landed, because its resting place is the drop area.
        TouchMoveComponent* drag = dropOnto(patty, plate);
        if (!drag) return;
        drag->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner*) { serve(c); });
        if (finger)
            ActionHelper::runBezierMoveHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, patty),
                                                  NodalHelper::getLocationPosByOtherNode(finger, plate), 1.3f);
    });
    plate->setVisible(true);
}

void hamburgerHamburgerBakeLayer::serve(ZRComponent* drag) {
    eng::Node* patty = drag->getOwner();
    // friedCount counts patties already served, so the first goes to meat0, the second to meat1
    // and the third to meat2. It must not be raised before the slot is picked.
    eng::Node* slot = node("meat" + std::to_string(friedCount));
    if (!patty || !slot) return;
    stopPrompt();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    drag->setEnabled(false);
    // The patty shrinks or grows to the slot's scale during the 0.8 s jump, so the later swap to
    // the slot's own picture shows no jump in size.
    patty->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::JumpTo::create(0.8f, hamburger::onCentreOf(patty, slot), 80, 1),
                                                 eng::ScaleTo::create(0.8f, slot->getScaleX())),
                              eng::CallFunc::create([this, patty, slot] { served(patty, slot); })));
}

void hamburgerHamburgerBakeLayer::served(eng::Node* patty, eng::Node* slot) {
    patty->setVisible(false);
    slot->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
    // Scale, place and layer are restored while the patty is hidden, which makes it ready for the
    // next round.
    patty->setScale(1);
    patty->setPosition(pattyHome);
    patty->setLocalZOrder(0);
    ActionHelper::delayFunc(1.2f, this, [this] {
        // Counted after the 1.2 s pause. After the first patty 1 < 3, so the plate leaves and a
        // new raw one comes 0.5 s later; after the third 3 < 3 fails and the full plate is
        // presented.
        ++friedCount;
        eng::Node* plate = node("putPlate");
        if (!plate) return;
        if (friedCount < pattyCount)
            sendAway(plate, [this] { ActionHelper::delayFunc(0.5f, this, [this] { showGetPlate(); }); });
        else
            presentPlate(plate);
    });
}

void hamburgerHamburgerBakeLayer::presentPlate(eng::Node* plate) {
    eng::Node* parent = plate->getParent();
    // Lifts the plate over siblings with a lower order before it jumps to the middle of its parent
    // and grows to 1.5 times scale.
    plate->setLocalZOrder(10);
    const eng::Vec2 middle(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
    plate->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpTo::create(1.0f, middle, 200, 1), eng::ScaleTo::create(1.0f, 1.5f)),
        eng::CallFunc::create([this] {
            if (hamburgerparticleLayer* overlay = hamburgerparticleLayer::create()) addChild(overlay);
            // The particle overlay gets 1.8 s on screen before the step is left.
            ActionHelper::delayFunc(finishDelay, this, [] { leave(); });
        })));
}
