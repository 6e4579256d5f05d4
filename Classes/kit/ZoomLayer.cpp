/*
 * Turns the movement of two touches into a new anchor, position and scale for the node given to
 * init. offset_ carries the node's lower-left corner, in its parent's space, from one move to the
 * next, and a step corrects the overshoot that the step before it left. The corner is taken to
 * start at the parent's origin.
 */
#include "kit/ZoomLayer.h"

#include <algorithm>

ZoomLayer* ZoomLayer::create(eng::Node* node) { return eng::create<ZoomLayer>(node); }

bool ZoomLayer::init(eng::Node* node) {
    if (!node || !initWithColor({0, 0, 0, 0})) return false;
    node_ = node;
    offset_ = eng::Vec2::ZERO;
    setContentSize(node->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    listener_ = eng::EventListenerTouchAllAtOnce::create();
    listener_->retain();
    listener_->onTouchesBegan = [this](const std::vector<eng::Touch*>&, eng::Event*) {
        node_->setUserData(reinterpret_cast<void*>(1));
    };
    listener_->onTouchesMoved = [this](const std::vector<eng::Touch*>& touches, eng::Event*) { touchesMoved(touches); };
    listener_->onTouchesEnded = [](const std::vector<eng::Touch*>&, eng::Event*) {};
    // A fixed-priority listener is tied to no node, so it stays registered until the destructor
    // removes it; its callbacks hold this layer's bare pointer.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_, TOUCH_PRIORITY);
    return true;
}

ZoomLayer::~ZoomLayer() {
    if (!listener_) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void ZoomLayer::touchesMoved(const std::vector<eng::Touch*>& touches) {
    node_->setUserData(nullptr);
    if (touches.size() < 2) return;
    eng::Node* parent = node_->getParent();
    if (!parent) return;
    eng::Touch* first = touches[0];
    eng::Touch* second = touches[1];
    const eng::Vec2 p1 = parent->convertToNodeSpace(first->getLocation());
    const eng::Vec2 p2 = parent->convertToNodeSpace(second->getLocation());
    const float d = first->getLocation().distance(second->getLocation());
    const float d0 = first->getPreviousLocation().distance(second->getPreviousLocation());
    const eng::Rect box = node_->getBoundingBox();
    const float bw = box.size.width, bh = box.size.height;
    if (d0 <= 0 || bw <= 0 || bh <= 0) return;  // no step to scale by, or nothing to place

    const eng::Size size = node_->getContentSize();
    // The fingers' midpoint as a fraction of the scaled box, so that the picture under it stays
    // put while the scale changes.
    const eng::Vec2 anchor{((p1.x - offset_.x) + (p2.x - offset_.x)) / 2 / bw,
                           ((p1.y - offset_.y) + (p2.y - offset_.y)) / 2 / bh};
    eng::Vec2 position = (p1 + p2) * 0.5f;
    // Pulls the corner back between size - box and 0. With a width of 100 shown at 150 the range
    // is -50 to 0: a corner at 10 shifts the node by -10, one at -60 by +10.
    if (offset_.x > 0) position.x -= offset_.x;
    if (offset_.x < size.width - bw) position.x += size.width - bw - offset_.x;
    if (offset_.y > 0) position.y -= offset_.y;
    if (offset_.y < size.height - bh) position.y += size.height - bh - offset_.y;

    node_->setAnchorPoint(anchor);
    node_->setPosition(position);
    node_->setScale(std::clamp(node_->getScale() * d / d0, MIN_SCALE, MAX_SCALE));
    const eng::Rect after = node_->getBoundingBox();
    // Measured with the new scale, since the next move starts from this corner.
    offset_ = {position.x - after.size.width * anchor.x, position.y - after.size.height * anchor.y};
}
