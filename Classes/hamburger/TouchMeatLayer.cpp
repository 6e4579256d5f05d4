/*
 * Runs the pounding of three beef pieces as a chain of callbacks, the end of one animation
 * starting the next stage. A piece is dealt, takes taps until its fifth hit, loses its touch
 * component and is moved onto the plate; once the plate has slid away, the next piece is dealt or
 * the step finishes. meatIndex selects the piece and advances only after the plate has gone.
 * hitCount runs on across the pieces, and isHitting lets one swing through at a time.
 */
#include "hamburger/TouchMeatLayer.h"

#include <cstdlib>

#include "common/LoadingTo.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "hamburger/hamburgerHamburgerBakeLayer.h"

REGISTER_SCREEN(TouchMeatLayer);

namespace {

const char* const flyInSound = "sound/general/ingredients_fly_in.mp3";
const char* const hitSound = "sound/rou.mp3";
const char* const doneSound = "sound/done.mp3";
const char* const plateBurst = "particles/decorateParticle.plist";
const char* const finishBurst = "particles/finish.plist";
constexpr float stencilAlphaThreshold = 0.01f;
constexpr float plateJitter = 30;

// Uniform in [-1, 1) from one draw of the shared generator.
float randomUnit() { return static_cast<float>(std::rand()) / 2147483648.0f * 2 - 1; }

eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// Centres the effect on the parent's content and makes it a child, so it travels with a moving
// parent. It removes itself when finished, and a file that fails to load is skipped.
void burst(const char* file, eng::Node* parent, int zOrder) {
    eng::ParticleSystem* particles = eng::ParticleSystem::create(file);
    if (!particles) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(middleOf(parent));
    parent->addChild(particles, zOrder);
}

}  // namespace

// An index of 0 to 2 gives "beef0" to "beef2". After the third plate has left the index is 3, so
// this must not be relied on from finish.
eng::Node* TouchMeatLayer::currentPiece() const { return node("beef" + std::to_string(meatIndex)); }

bool TouchMeatLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer, ZOrder::studioLayer);
    if (eng::Node* sceneFinger = node("finger")) {
        finger = sceneFinger;
        finger->setLocalZOrder(ZOrder::top);
    }
    for (const char* name : {"chopping_board", "beef0", "beef1", "beef2", "beef_plate", "hammer", "progressbar"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    meatIndex = 0;
    hitCount = 0;
    return true;
}

// The target's present position is where it lands, so it must already stand at its resting place.
// With no target the landed callback is not run, and the stages chained to it do not start.
void TouchMeatLayer::flyIn(eng::Node* target, int side, std::function<void()> landed) {
    if (!target) return;
    target->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    ActionHelper::showEaseElastic(target, target->getPosition(), side, landed, flyInSeconds);
}

void TouchMeatLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    flyIn(node("chopping_board"), ActionHelper::kShowFromLeft, [this] {
        // dealMeat must come before the hammer flies in, because it records the hammer's scene
        // position as the place to return to after a swing.
        dealMeat();
        flyIn(node("hammer"), ActionHelper::kShowFromRight,
              [this] { flyIn(node("progressbar"), ActionHelper::kShowFromTop); });
    });
}

void TouchMeatLayer::dealMeat() {
    // Read again for each piece. The hammer is back by then: its return ends 0.7 s after the fifth
    // hit, while the plate stages before the next deal take at least 3 s.
    if (eng::Node* hammer = node("hammer")) hammerRest = hammer->getPosition();
    progressIn = node("progressbar_in");
    auto* piece = dynamic_cast<eng::Sprite*>(currentPiece());
    if (!piece) return;
    flyIn(piece, ActionHelper::kShowFromLeft);

    // Marks go into a clipping child cut to the piece's own opaque pixels, and travel with it.
    eng::Sprite* stencil = eng::Sprite::createWithTexture(piece->getTexture());
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    if (stencil && clip) {
        // The clip stands at the piece's origin, so a stencil centred on the piece's content lies
        // over the piece's picture.
        stencil->setPosition(middleOf(piece));
        clip->setAlphaThreshold(stencilAlphaThreshold);
        clip->setName("clipNode");
        piece->addChild(clip, clipZOrder);
    }
    isHitting = false;
    auto* tap = eng::create<TouchNodeComponent>();
    if (!tap) return;
    piece->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [this](ZRComponent* component, OperateListner*) { swing(component); });
}

void TouchMeatLayer::swing(ZRComponent* component) {
    auto* tap = dynamic_cast<TouchNodeComponent*>(component);
    eng::Node* hammer = node("hammer");
    if (isHitting || !tap || !hammer) return;
    const eng::Vec2 world = tap->getLocationPoint();
    // The reference is captured by the hammer's action, so the piece stays alive until the delayed
    // hit has used it.
    eng::RefPtr<eng::Node> piece(tap->getOwner());
    isHitting = true;
    // isHitting clears before the 0.15 s return move, so a new swing can begin with the hammer
    // still travelling. Stopping that move keeps two moves from competing, and the zero rotation
    // gives the 18 degree turns a known start.
    hammer->stopAllActions();
    hammer->setRotation(0);
    const eng::Vec2 at = hammer->getParent()->convertToNodeSpace(world);
    // The hammer arrives and tilts in 0.05 s, holds for 0.15 s and turns back in 0.05 s, so the
    // hit comes 0.25 s after the tap. Taps count again 0.55 s later, at 0.8 s.
    hammer->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(0.05f, {at.x + 350, at.y - 90}), eng::RotateBy::create(0.05f, 18)),
        eng::DelayTime::create(0.15f), eng::RotateBy::create(0.05f, -18),
        eng::CallFunc::create([this, piece, world] { hit(piece.get(), world); }), eng::DelayTime::create(afterHitPause),
        eng::CallFunc::create([this] { isHitting = false; }), eng::MoveTo::create(0.15f, hammerRest)));
}

void TouchMeatLayer::hit(eng::Node* piece, const eng::Vec2& world) {
    if (eng::Node* clip = piece->getChildByName("clipNode"))
        if (eng::Sprite* mark = eng::Sprite::create(markPicture)) {
            mark->setPosition(clip->convertToNodeSpace(world));
            clip->addChild(mark, markZOrder);
        }
    piece->runAction(ActionHelper::getScaleBtnAction());
    SingleInstance<SoundPlayer>::getInstance()->playEffect(hitSound);
    // The count is not reset between pieces: the first piece takes the bar from 7 to 35 percent
    // and the second starts at 42. A hit counts even if its mark could not be drawn.
    ++hitCount;
    if (progressIn) progressIn->runAction(LoadingTo::create(0.25f, percentPerHit * hitCount));
    if (hitCount % hitsPerPiece != 0) return;
    // Ends tapping on this piece before it goes to the plate. The hit runs from the hammer's
    // action, not from the tap listener, so the component is not removed during its own callback.
    piece->removeAllComponents();
    plateMeat();
}

void TouchMeatLayer::plateMeat() {
    eng::Node* plate = node("beef_plate");
    if (!plate) return;
    // Kept because the loaded plate later slides 1000 to the right; plateGone puts it back so that
    // the next fly-in lands here again.
    plateHome = plate->getPosition();
    flyIn(plate, ActionHelper::kShowFromRight, [this, plate] {
        eng::Node* piece = currentPiece();
        if (!piece) return;
        NodalHelper::reAddNode(piece, plate);
        // Each offset lies between -30 and 30, so the pieces land at differing spots around the
        // plate's centre; a draw of 0.5 gives 15.
        const float dx = randomUnit() * plateJitter;
        const float dy = randomUnit() * plateJitter;
        piece->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, middleOf(plate) + eng::Vec2(dx, dy)),
                                               eng::CallFunc::create([this, piece, plate] { onPlate(piece, plate); })));
    });
}

void TouchMeatLayer::onPlate(eng::Node*, eng::Node* plate) {
    plate->runAction(eng::Sequence::create(eng::CallFunc::create([plate] {
                                               burst(plateBurst, plate, ZOrder::top);
                                               SingleInstance<SoundPlayer>::getInstance()->playEffect(doneSound);
                                           }),
                                           eng::DelayTime::create(2.0f), eng::MoveBy::create(0.5f, {1000, 0}),
                                           eng::CallFunc::create([this, plate] { plateGone(plate); })));
}

void TouchMeatLayer::plateGone(eng::Node* plate) {
    plate->setPosition(plateHome);
    plate->setVisible(false);
    // Advance first, since dealMeat looks up its piece through meatIndex.
    ++meatIndex;
    if (meatIndex < pieceCount)
        dealMeat();
    else
        finish(plate);
}

void TouchMeatLayer::finish(eng::Node* plate) {
    if (eng::Node* hammer = node("hammer")) hammer->runAction(eng::MoveBy::create(0.5f, {1000, 0}));
    plate->setVisible(true);
    // The layer's middle goes through world space into the plate's parent space, the space in
    // which JumpTo works.
    const eng::Vec2 middle = plate->getParent()->convertToNodeSpace(convertToWorldSpace(middleOf(this)));
    plate->runAction(
        eng::Sequence::create(eng::JumpTo::create(1.0f, middle, 100, 1), eng::CallFunc::create([this] {
                                  burst(finishBurst, this, ZOrder::top);
                                  SingleInstance<SoundPlayer>::getInstance()->playEffect(doneSound);
                                  // The next layer is created only when this delay ends, not while
                                  // the finishing effects start.
                                  ActionHelper::delayFunc(leaveDelay, this, [] {
                                      openLayer("TouchMeatLayer", hamburgerHamburgerBakeLayer::create(),
                                                {SceneEntrance::Fade, fadeSeconds, eng::Color3B::WHITE});
                                  });
                              })));
}

void TouchMeatLayer::touchEnd(eng::ui::Widget* widget) {
    if (widget) eng::log("%s", widget->getName().c_str());
}
