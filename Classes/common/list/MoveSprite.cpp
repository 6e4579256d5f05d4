/*
 * Drags a sprite with the finger and, when it is let go in the wrong place, glides it home. A
 * touch raises the sprite above its siblings, moves shift it, and the end of the touch either
 * reports normally or turns into a cancel, which starts the glide. While ready_ is false no new
 * touch is taken; the last glide step sets it again. The origin must be set by savePosition or
 * setOrnPoint before a glide can lead anywhere useful.
 */
#include "common/list/MoveSprite.h"

namespace QTP {
namespace {
constexpr char kGlideKey[] = "MoveSprite.moveBack";
}

MoveSprite* MoveSprite::create() { return eng::create<MoveSprite>(); }

MoveSprite* MoveSprite::create(const std::string& path) { return eng::create<MoveSprite>(path); }

MoveSprite* MoveSprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    return frame ? eng::create<MoveSprite>(frame) : nullptr;
}

MoveSprite* MoveSprite::createWithNoCache(const std::string& path) {
    eng::Texture2D* texture = loadUncached(path);
    return texture ? eng::create<MoveSprite>(texture) : nullptr;
}

MoveSprite::~MoveSprite() {
    if (limit_) limit_->release();
}

void MoveSprite::setRect(ZRPolygon* shape) {
    // Retained before the old shape is released, so passing the shape already held does not
    // destroy it.
    if (shape) shape->retain();
    if (limit_) limit_->release();
    limit_ = shape;
}

eng::Vec2 MoveSprite::checkPointOffset() const {
    const eng::Size size = getContentSize();
    // The check point's distance from the anchor: at scale 1, a sprite 60 high anchored at 0.5
    // with a check point at height 0 gives y = (0 - 0.5) * 60 = -30. Rotation is not counted.
    return {(checkPoint_.x - getAnchorPoint().x) * size.width * getScaleX(),
            (checkPoint_.y - getAnchorPoint().y) * size.height * getScaleY()};
}

eng::Vec2 MoveSprite::getCheckPointInPoints(const eng::Vec2& position) {
    const eng::Vec2 local = position + checkPointOffset();
    return getParent() ? getParent()->convertToWorldSpace(local) : local;
}

void MoveSprite::setPositionWithTarget(const eng::Vec2& world) {
    const eng::Vec2 local = getParent() ? getParent()->convertToNodeSpace(world) : world;
    setPosition(local - checkPointOffset());
}

bool MoveSprite::isInLimitRect() { return limit_ && limit_->containsPoint(getCheckPointInPoints()); }

bool MoveSprite::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!ready_ || !EventSprite::onTouchBegan(touch, event)) return false;
    lastPoint_ = getPosition();
    if (bringToTop_ && getParent()) {
        // Saved only once: after a plain end of touch the sprite stays at TOP_Z_ORDER, and a
        // second save would take that for its own order.
        if (!zOrderSaved_) {
            savedZOrder_ = getLocalZOrder();
            zOrderSaved_ = true;
        }
        getParent()->reorderChild(this, TOP_Z_ORDER);
    }
    return true;
}

void MoveSprite::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (lockMove_ || !getParent()) return;
    const eng::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
    // lastPoint_ starts as the sprite's position, so the first move brings the position to the
    // finger: from (100, 50) with the finger at (122, 60), next is (122, 60). A refused move
    // leaves lastPoint_ alone, so the sprite catches up once the finger is back inside.
    const eng::Vec2 next = getPosition() + (point - lastPoint_);
    if (moveType_ == kMoveInside && !(limit_ && limit_->containsPoint(getCheckPointInPoints(next)))) return;
    setPosition(next);
    lastPoint_ = point;
    if (moved_) moved_(this, getTag(), touch);
}

void MoveSprite::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // Without a limit shape isInLimitRect is false, so this type then glides back from everywhere.
    if (moveType_ == kMoveBackOutside && !isInLimitRect()) {
        onTouchCancle(touch, event);
        return;
    }
    EventSprite::onTouchEnded(touch, event);
}

void MoveSprite::onTouchCancle(eng::Touch* touch, eng::Event*) {
    lockMove_ = false;
    moveBack();
    if (cancelled_) cancelled_(this, getTag(), touch);
}

void MoveSprite::moveBack() {
    ready_ = false;
    backDelta_ = origin_ - getPosition();
    backElapsed_ = 0;
    schedule([this](float dt) { glide(dt); }, kGlideKey);
}

void MoveSprite::glide(float dt) {
    backElapsed_ += dt;
    if (backElapsed_ < MOVE_BACK_SECONDS) {
        // Each frame covers its share of the way, a quarter for a dt of 0.05 s; the closing step
        // sets origin_ itself, so no rounding error stays.
        setPosition(getPosition() + backDelta_ * (dt / MOVE_BACK_SECONDS));
        return;
    }
    unschedule(kGlideKey);
    eng::RefPtr<MoveSprite> keep(this);  // the end callback moves it to another parent
    // The order matters: the callback may change the parent, backEnd then restores the z-order
    // among the new siblings, and origin_ is set last, in the new parent's space.
    if (moveBackEnd_) moveBackEnd_(this);
    backEnd();
    setPosition(origin_);
}

void MoveSprite::backEnd() {
    if (bringToTop_ && zOrderSaved_ && getParent()) getParent()->reorderChild(this, savedZOrder_);
    ready_ = true;
}

}  // namespace QTP
