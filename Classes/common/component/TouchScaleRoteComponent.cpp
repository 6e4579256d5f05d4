/*
 * Builds a frame sprite with two handles as children of the owner and turns touches on the handles
 * into scaling, turning or removal. touchBeganLis picks the active part, touchMoveLis acts only
 * for the zoom handle and touchEndLis only for the close handle, with activePart_ carrying the
 * choice between them. A single timer under kHide, replaced through scheduleHide, takes the frame
 * out of sight again. Touches are refused until createUI has made the frame.
 */
#include "common/component/TouchScaleRoteComponent.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"
#include "eng.h"

REGISTER_CLASS(TouchScaleRoteComponent);

namespace {
const std::string kHide = "hideSchedlu";
constexpr eng::Color3B kPressedGrey{166, 166, 166};
constexpr float kRadiansToDegrees = 57.29578f;

// Cross over dot gives the turn in radians, positive counter-clockwise, without normalising either
// vector: from (1, 0) to (0, 1) is atan2(1, 0), a quarter turn.
float signedAngle(const eng::Vec2& from, const eng::Vec2& to) { return std::atan2(from.cross(to), from.dot(to)); }
}  // namespace

TouchScaleRoteComponent::~TouchScaleRoteComponent() = default;

eng::Sprite* TouchScaleRoteComponent::getFrame() const { return static_cast<eng::Sprite*>(frame_.get()); }
eng::Sprite* TouchScaleRoteComponent::getZoomHandle() const { return static_cast<eng::Sprite*>(zoomHandle_.get()); }
eng::Sprite* TouchScaleRoteComponent::getCloseHandle() const { return static_cast<eng::Sprite*>(closeHandle_.get()); }

void TouchScaleRoteComponent::createUI() {
    eng::Node* owner = getOwner();
    // A second call returns early while the frame exists; onRemove clears it, so the next onAdd
    // builds a new one.
    if (frame_ || !owner) return;
    eng::Sprite* frame = eng::Sprite::create(uiBgPath_);
    // Without a background image an empty sprite of the owner's size takes its place, so the
    // handles still have corners to sit on.
    if (!frame) {
        frame = eng::Sprite::create();
        frame->setContentSize(owner->getContentSize());
    }
    const eng::Size& ownerSize = owner->getContentSize();
    frame->setPosition(ownerSize.width / 2, ownerSize.height / 2);
    owner->addChild(frame);
    frame_.reset(frame);
    const eng::Size& size = frame->getContentSize();
    // Half the diagonal, the distance from centre to corner at scale 1: a 60 by 80 frame gives 50.
    // touchMoveLis divides by it.
    frameRadius_ = std::sqrt(size.width / 2 * size.width / 2 + size.height / 2 * size.height / 2);
    if (eng::Sprite* close = eng::Sprite::create(closeButtonPath_)) {
        close->setPosition(0, size.height);
        frame->addChild(close);
        closeHandle_.reset(close);
    }
    if (eng::Sprite* zoom = eng::Sprite::create(eventButtonPath_)) {
        zoom->setPosition(size.width, 0);
        frame->addChild(zoom);
        zoomHandle_.reset(zoom);
    }
}

void TouchScaleRoteComponent::onAdd() {
    TouchComponent::onAdd();
    createUI();
}

void TouchScaleRoteComponent::onRemove() {
    TouchComponent::onRemove();
    if (frame_) frame_->removeFromParent();
    frame_.reset();
    zoomHandle_.reset();
    closeHandle_.reset();
}

void TouchScaleRoteComponent::onResume() {
    TouchComponent::onResume();
    // createUI leaves the frame visible, so it shows on entering the scene until this timer fires.
    scheduleHide(1.5f, false);
}

void TouchScaleRoteComponent::scheduleHide(float interval, bool once) {
    // Dropping the old timer first makes the wait start again from now, whatever interval was
    // pending.
    unSchedule(kHide);
    auto hide = [this](float dt) { hideSchedlu(dt); };
    if (once)
        scheduleOnce(hide, interval, kHide);
    else
        schedule(hide, interval, kHide);
}

void TouchScaleRoteComponent::showUI() {
    // A call while the frame is visible does not lengthen its stay.
    if (!frame_ || frame_->isVisible()) return;
    frame_->setVisible(true);
    scheduleHide(1.0f, false);
}

void TouchScaleRoteComponent::hideUI() {
    if (!frame_ || !frame_->isVisible()) return;
    unSchedule(kHide);
    frame_->setVisible(false);
}

void TouchScaleRoteComponent::hideSchedlu(float elapsed) {
    if (frame_) frame_->setVisible(false);
}

bool TouchScaleRoteComponent::touchBeganLis(eng::Touch* touch, eng::Event* event) {
    if (!frame_) return false;
    eng::Vec2 location = touch->getLocation();
    if (!frame_->isVisible()) {
        activePart_ = NOTHING;
        if (isPointInNode(getOwner(), location)) {
            unSchedule(kHide);
            frame_->setVisible(true);
            scheduleHide(1.5f, true);
        }
        return false;  // a tap only shows the frame: what lies below still gets it
    }
    if (closeHandle_ && isPointInNode(closeHandle_.get(), location)) {
        unSchedule(kHide);
        closeHandle_->setColor(kPressedGrey);
        activePart_ = CLOSE;
        return true;
    }
    if (zoomHandle_ && isPointInNode(zoomHandle_.get(), location)) {
        unSchedule(kHide);
        zoomHandle_->setColor(kPressedGrey);
        activePart_ = ZOOM;
        return true;
    }
    return false;
}

void TouchScaleRoteComponent::touchMoveLis(eng::Touch* touch, eng::Event* event) {
    eng::Node* owner = getOwner();
    if (activePart_ != ZOOM || !owner || !frame_) return;
    const eng::Size& size = frame_->getContentSize();
    eng::Vec2 centre = frame_->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    // The scale is absolute, not accumulated: with a radius of 50, a finger 60 from the centre
    // gives 1.2 and one 100 away stops at the default maximum of 1.5. std::clamp needs minScale_
    // to be no greater than maxScale_.
    float scale = std::clamp(touch->getLocation().distance(centre) / frameRadius_, minScale_, maxScale_);
    owner->setScale(scale);
    float turn = signedAngle(touch->getPreviousLocation() - centre, touch->getLocation() - centre);
    // Node rotation is in degrees and grows clockwise, the opposite sense to signedAngle, hence
    // the minus.
    owner->setRotation(owner->getRotation() - turn * kRadiansToDegrees);
}

void TouchScaleRoteComponent::touchEndLis(eng::Touch* touch, eng::Event* event) {
    endTouch();
    if (activePart_ != CLOSE) return;
    // Raised before the removal, which may release the owner together with this component and its
    // listeners.
    dispatcherEvent(removeNode);
    if (eng::Node* owner = getOwner()) owner->removeFromParent();
}

void TouchScaleRoteComponent::touchCanceLis(eng::Touch* touch, eng::Event* event) { endTouch(); }

// Leaves activePart_ as it is, because touchEndLis reads it after this call.
void TouchScaleRoteComponent::endTouch() {
    if (zoomHandle_) zoomHandle_->setColor(eng::Color3B::WHITE);
    if (closeHandle_) closeHandle_->setColor(eng::Color3B::WHITE);
    scheduleHide(1.0f, false);
}
