/*
 * Dims what lies behind it, claims touches inside its own rectangle and passes each finished one
 * to a callback. The listener exists from the end of the entrance transition to the start of the
 * exit, so a touch made during either does not reach the layer. The enabled and swallow settings
 * outlive it and are applied to each new listener.
 */
#include "common/EventLayer.h"

bool EventLayer::init() {
    if (!eng::LayerColor::initWithColor({0, 0, 0, SHADE_OPACITY})) return false;
    touchEnabled_ = swallowTouches_ = true;
    return true;
}

EventLayer::~EventLayer() { removeListener(); }

void EventLayer::onEnterTransitionDidFinish() {
    eng::LayerColor::onEnterTransitionDidFinish();
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return touchBegine(t, e); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { touchEnd(t, e); };
    listener_->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { touchCancle(t, e); };
    listener_->setSwallowTouches(swallowTouches_);
    listener_->setEnabled(touchEnabled_);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void EventLayer::onExitTransitionDidStart() {
    removeListener();
    eng::LayerColor::onExitTransitionDidStart();
}

void EventLayer::removeListener() {
    if (!listener_) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
    // Null makes a second call do nothing, as when the destructor follows an exit, and lets the
    // next entrance build a new listener.
    listener_ = nullptr;
}

bool EventLayer::touchBegine(eng::Touch* touch, eng::Event*) {
    // A hidden layer claims nothing, so touches pass on to what lies below.
    if (!isVisible()) return false;
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    return eng::Rect{eng::Vec2::ZERO, getContentSize()}.containsPoint(local);
}

void EventLayer::touchEnd(eng::Touch* touch, eng::Event*) {
    // The callback may remove this layer and with it the last other reference; this one keeps the
    // object alive until the call returns.
    eng::RefPtr<EventLayer> self(this);
    if (auto callback = touchCallback_) callback(this, getTag(), touch);
}

void EventLayer::setTouchEnable(bool enabled) {
    touchEnabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
}

void EventLayer::setSwallowTouche(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}
