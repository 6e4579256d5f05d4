/*
 * Turns touches on a sprite into moves, scalings and turns. The listener made in onEnter feeds
 * began, moved and ended, which keep at most two entries in fingers_. With one entry a moving
 * touch becomes a move step; with two it becomes a scale and a rote step measured against the
 * other finger. onExit drops both the listener and the fingers, so a gesture doesn't outlive the
 * sprite's time in the scene.
 */
#include "kit/MultiSprite.h"

#include <cmath>

namespace QTP {
namespace {
constexpr float kDegreesPerRadian = 57.29578f;
bool hasArea(const eng::Rect& rect) { return rect.size.width > 0 && rect.size.height > 0; }
}  // namespace

MultiSprite* MultiSprite::create(const std::string& picture) { return eng::create<MultiSprite>(picture); }

MultiSprite::~MultiSprite() {
    if (polygon_) polygon_->release();
    if (listener_) listener_->release();
}

// Retains before releasing, so passing the shape already held doesn't free it. Null clears the
// shape.
void MultiSprite::setPolygon(ZRPolygon* shape) {
    if (shape) shape->retain();
    if (polygon_) polygon_->release();
    polygon_ = shape;
}

void MultiSprite::setCenterPoint(const eng::Vec2& point) {
    centre_ = point;
    centreSet_ = true;
}

void MultiSprite::onEnter() {
    eng::Sprite::onEnter();
    // Only the first entry takes the position: a sprite dragged away and entered again keeps its
    // old centre.
    if (!centreSet_) setCenterPoint(getPosition());
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return began(touch); };
    listener_->onTouchMoved = [this](eng::Touch* touch, eng::Event*) { moved(touch); };
    listener_->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { ended(touch); };
    listener_->onTouchCancelled = [this](eng::Touch* touch, eng::Event*) { ended(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void MultiSprite::onExit() {
    if (listener_) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
    // Left in place, these entries would count towards the limit of two after the next entry.
    fingers_.clear();
    eng::Sprite::onExit();
}

bool MultiSprite::takes(const eng::Vec2& world) const {
    return hasArea(focusRect_) ? focusRect_.containsPoint(world) : hitTest(world);
}

// The rectangle is tested with the position in the parent's space, the shape with that position
// turned into world points.
bool MultiSprite::allowed(const eng::Vec2& position) const {
    if (!limit_) return true;
    if (hasArea(moveRect_) && !moveRect_.containsPoint(position)) return false;
    return !polygon_ || polygon_->containsPoint(getParent() ? getParent()->convertToWorldSpace(position) : position);
}

bool MultiSprite::began(eng::Touch* touch) {
    if (!isVisible() || fingers_.size() >= 2 || !takes(touch->getLocation())) return false;
    fingers_.push_back({touch, touch->getLocation()});
    return true;
}

void MultiSprite::moved(eng::Touch* touch) {
    size_t index = 0;
    while (index < fingers_.size() && fingers_[index].touch.get() != touch) ++index;
    if (index == fingers_.size()) return;
    const eng::Vec2 now = touch->getLocation();
    if (fingers_.size() == 1) {
        // Both ends are converted, so a scaled parent is allowed for: under a parent at scale 2, a
        // drag of 20 world points moves the sprite by 10.
        const eng::Vec2 from = getParent() ? getParent()->convertToNodeSpace(fingers_[0].last) : fingers_[0].last;
        const eng::Vec2 to = getParent() ? getParent()->convertToNodeSpace(now) : now;
        move(to - from);
    } else {
        const eng::Vec2 other = fingers_[1 - index].last;
        const eng::Vec2 before = fingers_[index].last - other, after = now - other;
        // Fingers on the same point give no ratio and no angle, so such a step is skipped. Fingers
        // going from 100 to 150 points apart scale by 1.5.
        if (before.length() > 0 && after.length() > 0) {
            scale(after.length() / before.length());
            // Clockwise degrees, as the node turns.
            rote((std::atan2(before.y, before.x) - std::atan2(after.y, after.x)) * kDegreesPerRadian);
        }
    }
    // Updated even when the step was refused, so the next step is measured from the finger's
    // latest place and refused distance isn't made up later.
    fingers_[index].last = now;
}

void MultiSprite::ended(eng::Touch* touch) {
    for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
        if (it->touch.get() == touch) {
            fingers_.erase(it);
            return;
        }
    }
}

// A refused step is dropped whole, not cut short at the edge.
bool MultiSprite::move(const eng::Vec2& delta) {
    const eng::Vec2 target = getPosition() + delta;
    if (!allowed(target)) return false;
    setPosition(target);
    return true;
}

// At scale 1.9 with a largest of 2, a factor of 1.1 asks for 2.09 and leaves 1.9 unchanged.
bool MultiSprite::scale(float factor) {
    const float target = getScale() * factor;
    if (!std::isfinite(target) || target < minScale_ || target > maxScale_) return false;
    setScale(target);
    return true;
}

void MultiSprite::rote(float degrees) {
    if (std::isfinite(degrees)) setRotation(getRotation() + degrees);
}

void MultiSprite::resetSprite() {
    setPosition(centre_);
    setScale(1);
    setRotation(0);
}

}  // namespace QTP
