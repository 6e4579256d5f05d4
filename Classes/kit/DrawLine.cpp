/*
 * Edits a path by touch: a touch picks a point, moves rewrite it and redraw the dots, and the
 * touch's end builds the moves from the points and runs them on the node given by setAcctionNode.
 * selected_ carries the picked index between the three callbacks; it is -1 when no point is
 * picked, which makes the later two do nothing.
 */
#include "kit/DrawLine.h"

DrawLine* DrawLine::create() { return eng::create<DrawLine>(); }

bool DrawLine::init() {
    if (!Layer::init()) return false;
    drawNode_ = eng::DrawNode::create();
    addChild(drawNode_);
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return touchBegan(t); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event*) { touchMoved(t); };
    listener_->onTouchEnded = [this](eng::Touch*, eng::Event*) { touchEnded(); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

DrawLine::~DrawLine() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void DrawLine::setPos(const std::vector<eng::Vec2>& points) {
    points_ = points;
    updateDrawNode();
}

void DrawLine::updateDrawNode() {
    drawNode_->clear();
    for (const eng::Vec2& p : points_) drawNode_->drawDot(p, DOT_RADIUS, eng::Color4F{1, 0, 0, 1});
}

bool DrawLine::touchBegan(eng::Touch* touch) {
    if (points_.empty()) setPos({{100, 100}, {150, 200}, {150, 100}, {200, 100}});
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    selected_ = -1;
    for (size_t i = 0; i < points_.size(); ++i) {
        // The first point within reach wins, not the nearest: with the four default points, a
        // touch at (180, 100) is 30 from the third and 20 from the fourth and picks the third.
        if (points_[i].distance(p) < REACH) {
            selected_ = static_cast<int>(i);
            break;
        }
    }
    // Claims the touch even when no point was picked; with swallowing on, nodes below don't get
    // it.
    return true;
}

void DrawLine::touchMoved(eng::Touch* touch) {
    if (selected_ < 0) return;
    points_[static_cast<size_t>(selected_)] = convertToNodeSpace(touch->getLocation());
    updateDrawNode();
}

// The first point is where the node starts; each full three points after it make one curve, and
// one or two left over at the end wait for more.
void DrawLine::touchEnded() {
    if (selected_ < 0) return;
    selected_ = -1;
    if (!actionNode_ || points_.empty()) return;
    actionNode_->stopAllActions();
    std::vector<eng::FiniteTimeAction*> moves{eng::Place::create(points_.front())};
    // Seven points make two curves, from i = 1 and i = 4, 4 s in all. With six, the second curve
    // lacks its end point, so points 4 and 5 go unused.
    for (size_t i = 1; i + 2 < points_.size(); i += 3) {
        eng::BezierConfig curve;
        curve.controlPoint_1 = points_[i];
        curve.controlPoint_2 = points_[i + 1];
        curve.endPosition = points_[i + 2];
        moves.push_back(eng::BezierTo::create(MOVE_SECONDS, curve));
    }
    eng::Sequence* path = eng::Sequence::create(moves);
    setSpwanAction(path);
    actionNode_->runAction(path);
}
