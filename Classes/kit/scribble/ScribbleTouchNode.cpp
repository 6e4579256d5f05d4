/*
 * Turns single touches into paint calls through a listener registered in init and removed in the
 * destructor. touchBegan decides whether a stroke starts; each phase then paints only if its
 * switch is on, and only a phase that painted can reach its callback. The listener's lambdas hold
 * a bare this, so it must not stay registered once the node is gone.
 */
#include "kit/scribble/ScribbleTouchNode.h"

ScribbleTouchNode* ScribbleTouchNode::create(eng::Size size) { return eng::create<ScribbleTouchNode>(size); }

ScribbleTouchNode::~ScribbleTouchNode() {
    if (!listener_) return;
    // A fixed-priority listener outlives its node unless taken away.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

bool ScribbleTouchNode::init(eng::Size size) {
    if (!ScribbleNode::init(size)) return false;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return touchBegan(t, e); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { touchMoved(t, e); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { touchEnded(t, e); };
    listen(listener_);
    return true;
}

void ScribbleTouchNode::listen(eng::EventListenerTouchOneByOne* listener) {
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
}

void ScribbleTouchNode::painted(eng::Touch* touch, Phase phase) {
    if (phase == BEGAN && began_) began_(touch);
    if (phase == ENDED && ended_) ended_(touch);
}

bool ScribbleTouchNode::touchBegan(eng::Touch* touch, eng::Event*) {
    if (!enabled_ || !mayStart(touch)) return false;
    if (paintBegan_) {
        paint(touch->getLocation());
        painted(touch, BEGAN);
    }
    // True even with painting on began switched off, so that the moves and the end still arrive.
    return true;
}

void ScribbleTouchNode::touchMoved(eng::Touch* touch, eng::Event*) {
    // Neither this nor touchEnded looks at enabled_, so a stroke under way runs on after
    // setEnable(false).
    if (!paintMoved_) return;
    paint(touch->getLocation(), touch->getPreviousLocation());
    painted(touch, MOVED);
}

void ScribbleTouchNode::touchEnded(eng::Touch* touch, eng::Event*) {
    if (!paintEnded_) return;
    paint(touch->getLocation());
    painted(touch, ENDED);
}
