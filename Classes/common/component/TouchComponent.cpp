/*
 * Bridges the engine's touch listener to virtual handlers that subclasses override, with the
 * listener tied to an anchor node. Swallowing can be set before or after that listener exists.
 */
#include "common/component/TouchComponent.h"

#include "common/Registration.h"
#include "common/component/ComponentAnchorNode.h"

REGISTER_CLASS(TouchComponent);

eng::EventListener* TouchComponent::createLis() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    listener->setSwallowTouches(swallow_);
    // Each phase keeps the component and its node alive: a handler may remove either.
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        KeepAlive keep(this);
        // A false result means the engine sends no move, end or cancel for this touch.
        return touchBeganLis(touch, event);
    };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) {
        KeepAlive keep(this);
        touchMoveLis(touch, event);
    };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) {
        KeepAlive keep(this);
        touchEndLis(touch, event);
    };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        KeepAlive keep(this);
        touchCanceLis(touch, event);
    };
    // Scene graph priority lets listeners on nodes drawn in front hear the touch first, which
    // decides who gets to swallow it.
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, getAnchorNode());
    return listener;
}

void TouchComponent::setSwallowTouches(bool swallow) {
    // The flag serves a listener made later; when none exists yet the cast gives null and only the
    // flag changes.
    swallow_ = swallow;
    if (auto* listener = dynamic_cast<eng::EventListenerTouchOneByOne*>(eventListener_.get()))
        listener->setSwallowTouches(swallow);
}

bool TouchComponent::isPointInNode(eng::Node* node, const eng::Vec2& world) {
    if (!node) return false;
    const eng::Size& size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;  // a node of no size has nothing to touch
    eng::Vec2 local = node->convertToNodeSpace(world);
    return eng::Rect(0, 0, size.width, size.height).containsPoint(local);
}
