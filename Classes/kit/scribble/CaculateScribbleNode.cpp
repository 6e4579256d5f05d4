/*
 * Draws a finger's moves as segments on a child node and reports them to a callback. The child and
 * the listener are made when the enter transition ends; before that, clear does nothing and
 * setEnable only records the flag for the listener to come.
 */
#include "kit/scribble/CaculateScribbleNode.h"

CaculateScribbleNode* CaculateScribbleNode::create() { return eng::create<CaculateScribbleNode>(); }

CaculateScribbleNode::~CaculateScribbleNode() {
    if (listener_) listener_->release();
}

void CaculateScribbleNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (!drawing_) {
        drawing_ = eng::DrawNode::create();
        addChild(drawing_);
    }
    // Entering again keeps the first listener; a second one would draw and report each move twice.
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(false);
    listener_->setEnabled(enabled_);
    listener_->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener_->onTouchMoved = [this](eng::Touch* touch, eng::Event*) { moved(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void CaculateScribbleNode::moved(eng::Touch* touch) {
    // The callback runs first, even for moves outside the node, so a colour or radius it sets
    // already applies to this segment.
    if (move_) move_(this, touch->getLocation());
    const eng::Vec2 from = convertToNodeSpace(touch->getPreviousLocation());
    const eng::Size size = getContentSize();
    if (!drawing_ || !eng::Rect{0, 0, size.width, size.height}.containsPoint(from)) return;
    drawing_->drawSegment(from, convertToNodeSpace(touch->getLocation()), radius_, colour_);
}

void CaculateScribbleNode::clear() {
    if (drawing_) drawing_->clear();
}

void CaculateScribbleNode::setEnable(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
}
