/*
 * Takes a dragged container from the drag into its pour. init adds a MoveHideShade whose move
 * event runs reachTarget, and onAdd supplies a frame status if none was set. On arrival, either
 * the timeline's swing runs and then calls pouring, or tiltToPour adds a tilt component whose end
 * event leads through tiltReachedEnd to pouring. Both paths meet in pouring, which raises
 * FallThingstartFall; a FallThingfallEnd event raised on this component runs fallEnd. The gravity
 * choice and swing time are read on arrival, so later changes do not affect a pour already begun.
 */
#include "common/component/DragFall.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/component/ZRRect.h"
#include "eng.h"

REGISTER_CLASS(DragFall);

const std::string DragFall::fallingAnimation = "pouring";

namespace {
constexpr float kTiltLimit = 55;
const char* const kPouringLook = "pouring";  // the child that shows while pouring

// The noshade child wins over moving; null means the node itself is the resting picture, a case
// the callers handle separately.
eng::Node* resting(eng::Node* node) {
    if (eng::Node* noShade = node->getChildByName(MoveHideShade::NO_SHADE)) return noShade;
    if (eng::Node* moving = node->getChildByName(MoveHideShade::MOVING)) return moving;
    return nullptr;
}

// Whole degrees, brought into -180..180.
float normalisedDegrees(float degrees) {
    // The cast drops the fraction towards zero before wrapping: 270.8 becomes 270 and then -90,
    // while -190 becomes 170.
    int whole = static_cast<int>(degrees) % 360;
    if (whole > 180) whole -= 360;
    if (whole < -180) whole += 360;
    return static_cast<float>(whole);
}
}  // namespace

DragFall::~DragFall() = default;

bool DragFall::init() {
    if (!ZRComponent::init()) return false;
    auto* drag = eng::create<MoveHideShade>();
    if (!drag) return false;
    drag->setMoveType(0);
    addComponent(drag);
    addListners(FallThingfallEnd, [this](ZRComponent*, OperateListner*) { fallEnd(); });
    drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner* listener) { reachTarget(listener); });
    return true;
}

MoveHideShade* DragFall::getMoveHideShade() const {
    return static_cast<MoveHideShade*>(getComponent(MoveHideShade::_classInfo.getClassName()));
}

void DragFall::onAdd() {
    ZRComponent::onAdd();
    if (!frameStatus_) frameStatus_.reset(FrameStatus::create(getOwner()->getName()));
}

void DragFall::onExit() {
    ZRComponent::onExit();
    // Only the owner leaving the scene counts, not this component leaving a node that stays.
    eng::Node* owner = getOwner();
    if (owner && owner->isRunning()) return;
    if (autoRemoveFrameStatus_ && frameStatus_) frameStatus_->remove();
}

void DragFall::setTargetRect(const eng::Rect& rect) {
    if (MoveHideShade* drag = getMoveHideShade()) drag->setTarget(ZRRect::create(rect));
}

void DragFall::setCheckPoint(const eng::Vec2& point) {
    if (MoveHideShade* drag = getMoveHideShade()) drag->setCheckPoint(point);
}

void DragFall::reachTarget(OperateListner* listener) {
    MoveHideShade* drag = getMoveHideShade();
    eng::Node* node = getOwner();
    if (!drag || !node || !drag->checkInlimit()) return;
    // Both the drag and this listener go off before the pour starts, so further moves cannot start
    // it twice. Stopping the node's actions keeps leftover motion from competing with the swing.
    drag->setEnabled(false);
    listener->setEnable(false);
    node->stopAllActions();
    if (needGravity_) {
        tiltToPour();
        return;
    }
    eng::FiniteTimeAction* swing =
        frameStatus_ ? frameStatus_->createAction(moveToTargetTime_, fallingAnimation) : nullptr;
    if (!swing) {
        pouring();
        return;
    }
    node->runAction(eng::Sequence::create(swing, eng::CallFunc::create([this] { pouring(); })));
}

void DragFall::tiltToPour() {
    eng::Node* node = getOwner();
    std::vector<eng::FiniteTimeAction*> steps;
    float rotation = node->getRotation();
    if (frameStatus_) {
        // Rotation is taken out of the timeline because the tilt supplies it; the last such
        // keyframe wins. Skew whose two angles differ by less than 1 counts as rotation: (30,
        // 30.4) gives 30, whereas (30, 10) goes on to become an ordinary step.
        for (const auto& keyframe : frameStatus_->searchFrame(fallingAnimation)) {
            using eng::studio::TrackProperty;
            eng::Vec2 skew = keyframe->getSkew();
            if (keyframe->getProperty() == TrackProperty::Rotation)
                rotation = keyframe->getRotation();
            else if (keyframe->getProperty() == TrackProperty::Skew && std::fabs(skew.x - skew.y) < 1)
                rotation = skew.x;
            else if (eng::FiniteTimeAction* step = FrameStatus::actionFor(keyframe.get(), moveToTargetTime_))
                steps.push_back(step);
        }
    }
    pourRotation_ = normalisedDegrees(rotation);

    auto* tilt = eng::create<TouchAccleRoteComponent>();
    if (!tilt) return;
    // The tilt ends at 55 degrees at most either way, while pourRotation_ keeps the full angle:
    // for 120 the tilt ends at 55, and without a pourEnd action tiltReachedEnd turns the node on
    // to 120.
    tilt->setEndRote(std::clamp(pourRotation_, -kTiltLimit, kTiltLimit));
    addComponent(tilt);
    // Tilting stays off until the other steps have run; the captured reference keeps the component
    // alive until then.
    tilt->setEnabled(false);
    eng::RefPtr<TouchAccleRoteComponent> held(tilt);
    steps.push_back(eng::CallFunc::create([this, held] {
        held->setEnabled(true);
        held->addListners(ACCLE_ROTE_END, [this](ZRComponent*, OperateListner* listener) { tiltReachedEnd(listener); });
    }));
    node->runAction(eng::Sequence::create(steps));
}

void DragFall::tiltReachedEnd(OperateListner* listener) {
    listener->setEnable(false);
    auto* tilt =
        static_cast<TouchAccleRoteComponent*>(getComponent(TouchAccleRoteComponent::_classInfo.getClassName()));
    if (tilt) {
        tilt->setEnabled(false);
        tilt->setEndRote(0);
    }
    eng::Node* node = getOwner();
    if (!node) return;
    eng::FiniteTimeAction* pourEnd = frameStatus_ ? frameStatus_->createAction(1.0f, POUR_END_ANIMATION) : nullptr;
    // With a pourEnd action the pour begins first and the shake comes last, leaving the node
    // shifted by 10 along x (-30 + 40) and turned by -10 degrees. Without one, the node finishes
    // its rotation before pouring.
    if (pourEnd) {
        auto* shake = eng::Spawn::create(
            eng::Sequence::create(eng::MoveBy::create(1.0f, {-30, 0}), eng::MoveBy::create(1.0f, {40, 0})),
            eng::RotateBy::create(2.0f, -10));
        node->runAction(eng::Sequence::create(eng::CallFunc::create([this] { pouring(); }), pourEnd, shake));
    } else {
        node->runAction(eng::Sequence::create(eng::RotateTo::create(0.6f, pourRotation_),
                                              eng::CallFunc::create([this] { pouring(); })));
    }
}

void DragFall::showPouring() {
    eng::Node* node = getOwner();
    eng::Node* pour = node ? node->getChildByName(kPouringLook) : nullptr;
    if (!pour) return;
    if (eng::Node* look = resting(node)) {
        look->setOpacity(0);
    } else {
        // Here the node itself is the picture, so its opacity must not cascade, or the pouring
        // child would vanish with it.
        node->setCascadeOpacityEnabled(false);
        node->setOpacity(0);
    }
    pour->setOpacity(255);
}

void DragFall::hidePouring() {
    eng::Node* node = getOwner();
    eng::Node* pour = node ? node->getChildByName(kPouringLook) : nullptr;
    if (!pour) return;
    if (eng::Node* look = resting(node))
        look->setOpacity(255);
    else
        node->setOpacity(255);
    pour->setOpacity(0);
}

void DragFall::pouring() {
    eng::Node* node = getOwner();
    if (!node) return;
    showPouring();
    if (eng::Node* inner = node->getChildByName("inner")) inner->runAction(eng::ScaleTo::create(1.0f, 0.7f, 0.5f));
    playSound();
    if (auto* particle = dynamic_cast<eng::ParticleSystem*>(node->getChildByName("particle")))
        if (!particle->isActive()) particle->resetSystem();
    // Raised last, so listeners find the look, sound and particles already started.
    dispatcherEvent(FallThingstartFall);
}

void DragFall::fallEnd() {
    eng::Node* node = getOwner();
    if (node)
        if (auto* particle = dynamic_cast<eng::ParticleSystem*>(node->getChildByName("particle")))
            if (particle->isActive()) particle->stopSystem();
    // Outside the owner check, so the sound stops even without a node.
    stopSound();
}
