/*
 * Scrolls a picture without end by moving one copy with a repeating action and placing the second
 * copy beside it at each step. Adding the component, or a later resumeAction, builds the strip
 * once the speed is above zero; after that, pausing and resuming act on the two copies. Each step
 * is also dispatched as an event carrying the distance moved.
 */
#include "kit/MoveForeverComponent.h"

#include <cmath>

#include "common/Registration.h"
#include "common/helper/PositionChange.h"

REGISTER_CLASS(MoveForeverComponent);

const eng::Vec2 MoveForeverComponent::leftToRigth{1, 0};
const eng::Vec2 MoveForeverComponent::rightToLeft{-1, 0};
const eng::Vec2 MoveForeverComponent::bottomToTop{0, 1};
const eng::Vec2 MoveForeverComponent::TopToBottom{0, -1};

namespace {
float sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

// Stored at length 1; a zero vector is ignored and the former direction stays.
void MoveForeverComponent::setDirection(const eng::Vec2& direction) {
    if (direction == eng::Vec2::ZERO) return;
    direction_ = direction * (1.0f / direction.length());
}

void MoveForeverComponent::onAdd() {
    ZRComponent::onAdd();
    resumeAction();
}

eng::Node* MoveForeverComponent::copyOfOwner() {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(getOwner()))
        return eng::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(getOwner())) return widget->clone();
    return nullptr;
}

// The move of one tile, reporting each step; the next copy keeps `nextOffset` from the current one.
eng::ActionInterval* MoveForeverComponent::reported(eng::Vec2 nextOffset) {
    // Speed is read here, while the action is being built, so a later setSpeed leaves a running
    // strip at its old pace.
    const float seconds = tile_.length() / speed_;
    PositionChange* move = PositionChange::create(eng::MoveBy::create(seconds, tile_));
    move->setCallBack([this, nextOffset](eng::Node*, const eng::Vec2& from, const eng::Vec2& to) {
        if (next_ && current_) next_->setPosition(current_->getPosition() + nextOffset);
        dispatcherEventWithData(MoveForeverCallBack, to - from);
    });
    return move;
}

// Builds the strip and starts it. On failure started_ stays false, so a later resumeAction tries
// again.
bool MoveForeverComponent::start() {
    eng::Node* owner = getOwner();
    const eng::Size size = owner->getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        eng::log("MoveForeverComponent: a node of no size makes no strip");
        return false;
    }
    // A node supplied through the setters takes precedence over a copy made from the owner.
    eng::RefPtr<eng::Node> current = currentNode_ ? currentNode_.get() : copyOfOwner();
    eng::RefPtr<eng::Node> next = nextNode_ ? nextNode_.get() : copyOfOwner();
    if (!current || !next) {
        eng::log("MoveForeverComponent: the node is no sprite or widget and no copies were given");
        return false;
    }
    started_ = true;
    // Cascading goes off before the owner turns transparent, or the copies, being its children,
    // would vanish with it.
    owner->setCascadeOpacityEnabled(false);
    owner->setOpacity(0);
    current_ = current;
    next_ = next;

    const float dx = direction_.x, dy = direction_.y;
    // One tile is the step that brings the next copy exactly into place, measured along the
    // stronger axis. A 200 by 100 node moving along (1, 0) gets (200, 0); along (0.6, 0.8) it gets
    // (75, 100). Dividing by the larger component also avoids a division by zero.
    if (std::fabs(dy) < std::fabs(dx))
        tile_ = {sign(dx) * size.width, sign(dx) * size.width * dy / dx};
    else
        tile_ = {sign(dy) * size.height * dx / dy, sign(dy) * size.height};

    const eng::Vec2 anchor = owner->getAnchorPoint();
    const eng::Vec2 home{size.width * anchor.x, size.height * anchor.y};
    current_->setAnchorPoint(anchor);
    current_->setPosition(home);
    next_->setAnchorPoint(anchor);
    next_->setPosition(home - tile_);
    owner->addChild(current_.get());
    owner->addChild(next_.get());

    // In the first half the current copy goes from home to home + tile while the next one follows
    // a tile behind and ends at home. The current copy then jumps to home - tile and moves back to
    // home, with the next one now a tile ahead. Both halves end with a copy at home, so the repeat
    // shows no gap.
    current_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(reported(tile_ * -1.0f), eng::Place::create(home - tile_), reported(tile_))));
    return true;
}

void MoveForeverComponent::resumeAction() {
    if (!getOwner() || direction_ == eng::Vec2::ZERO) return;
    if (speed_ <= 0) {
        eng::log("MoveForeverComponent: a speed of %g does not scroll", speed_);
        return;
    }
    if (!started_) {
        start();
        return;
    }
    if (current_) current_->resume();
    if (next_) next_->resume();
}

void MoveForeverComponent::pauseAction() {
    if (!getOwner() || !current_ || !next_) return;
    current_->pause();
    next_->pause();
}
