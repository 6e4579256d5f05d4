/*
 * Turns raw touches on a sprite into callbacks through a listener the sprite keeps for its whole
 * life. The listener is made at the first finished entering and put on the dispatcher again at
 * every later one; leaving only takes it off. Settings made before it exists wait in fields and
 * are applied at creation. A touch is reported only if it begins on the visible sprite, and where
 * it is let go decides between the ended and the cancelled callback.
 */
#include "common/list/EventSprite.h"

namespace QTP {
namespace {
eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
}  // namespace

EventSprite* EventSprite::create(const std::string& path) { return eng::create<EventSprite>(path); }

EventSprite* EventSprite::createWithTex(eng::Texture2D* texture) {
    return texture ? eng::create<EventSprite>(texture) : nullptr;
}

EventSprite* EventSprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    return frame ? eng::create<EventSprite>(frame) : nullptr;
}

EventSprite* EventSprite::createBlank() { return eng::create<EventSprite>(); }

EventSprite* EventSprite::createWithNoCache(const std::string& path) {
    eng::Texture2D* texture = loadUncached(path);
    return texture ? createWithTex(texture) : nullptr;
}

eng::Texture2D* EventSprite::loadUncached(const std::string& path) {
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename(path);
    // The texture is built straight from the image and handed back without entering a cache, so it
    // lives only as long as something retains it.
    eng::Image* image = full.empty() ? nullptr : eng::create<eng::Image>(full);
    if (!image) {
        eng::log("EventSprite: cannot read \"%s\"", path.c_str());
        return nullptr;
    }
    return eng::create<eng::Texture2D>(image);
}

EventSprite::~EventSprite() {
    if (listener_) {
        // The listener's lambdas capture this, so it has to leave the dispatcher before the sprite
        // is gone.
        dispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

void EventSprite::createListner() {
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    // Our own reference keeps the listener alive while it is off the dispatcher, between an exit
    // and the next entering.
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->setEnabled(enabled_);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancle(t, e); };
}

void EventSprite::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    createListner();
    reAddListner();
}

void EventSprite::onExitTransitionDidStart() {
    Sprite::onExitTransitionDidStart();
    removeListener();
}

void EventSprite::setEnable(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
}

bool EventSprite::isEnable() const { return listener_ && listener_->isEnabled(); }

void EventSprite::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

// Has no effect before the first entering, when there is no listener yet, and lasts only until
// reAddListner runs at the next one, which goes back to scene graph order.
void EventSprite::setTouchProtity(int priority) {
    if (!listener_) return;
    dispatcher()->removeEventListener(listener_);
    dispatcher()->addEventListenerWithFixedPriority(listener_, priority);
}

void EventSprite::removeListener() {
    if (listener_) dispatcher()->removeEventListener(listener_);
}

void EventSprite::reAddListner() {
    if (!listener_) return;
    // Taken off first, so that the listener is never registered twice.
    dispatcher()->removeEventListener(listener_);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

bool EventSprite::isContain(eng::Touch* touch) {
    // Tested in the sprite's own space, so its scale and rotation count.
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    return eng::Rect{eng::Vec2::ZERO, getContentSize()}.containsPoint(local);
}

bool EventSprite::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isContain(touch) || !isVisible()) return false;
    // Without a began callback the touch is claimed; a false result means no moved, ended or
    // cancelled report follows for it.
    return began_ ? began_(this, getTag(), touch) : true;
}

void EventSprite::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (isContain(touch) && moved_ && !lockMove_) moved_(this, getTag(), touch);
}

void EventSprite::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Unlocked before the callbacks run, so they find the sprite free to move again.
    lockMove_ = false;
    if (ended_ && isContain(touch))
        ended_(this, getTag(), touch);
    else if (cancelled_ && !isContain(touch))
        cancelled_(this, getTag(), touch);
}

void EventSprite::onTouchCancle(eng::Touch* touch, eng::Event*) {
    lockMove_ = false;
    if (cancelled_) cancelled_(this, getTag(), touch);
}

}  // namespace QTP
