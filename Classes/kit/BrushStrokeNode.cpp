/*
 * Cuts finger movement into lists of stamp points and passes them to the paint function; it draws
 * no stamps itself, only keeps a canvas for the owner. A touch down sets last_, and each move that
 * reaches far enough is divided by interpolate. Then last_ goes to the last stamp, not to the
 * finger, so the remaining distance counts towards the next move. Moves need both painting_ and a
 * brush, since the spacing comes from the brush.
 */
#include "kit/BrushStrokeNode.h"

#include <algorithm>
#include <cmath>

BrushStrokeNode::~BrushStrokeNode() {
    if (canvas_) canvas_->release();
    if (brush_) brush_->release();
}

bool BrushStrokeNode::init(eng::Size size) {
    if (!Node::init()) return false;
    size_ = size;
    setContentSize(size);
    canvas_ = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas_) return false;
    canvas_->retain();
    canvas_->setPosition(size.width / 2, size.height / 2);
    addChild(canvas_);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListenersForTarget(canvas_);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return touchBegan(t); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) { touchMoved(t); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) { report(t, ENDED); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event*) { report(t, CANCELLED); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void BrushStrokeNode::setBrush(eng::Sprite* brush) {
    // Retained before the old one is released, so setting the same brush again cannot destroy it.
    if (brush) brush->retain();
    if (brush_) brush_->release();
    brush_ = brush;
    if (!brush_) return;
    const eng::Size size = brush_->getContentSize();
    // A 40 by 60 brush with a factor of 0.25 gives min(10, 15) - 1.5 = 8.5.
    spacing_ = std::min(spacingFactor_ * size.width, spacingFactor_ * size.height) - 1.5f;
}

void BrushStrokeNode::reset() {
    if (canvas_) canvas_->clear(0, 0, 0, 0);
}

void BrushStrokeNode::paint(eng::Vec2 point) {
    if (paint_) paint_({point});
}

void BrushStrokeNode::paint(eng::RenderTexture*, const std::vector<eng::Vec2>& points) {
    if (paint_) paint_(points);
}

std::vector<eng::Vec2> BrushStrokeNode::interpolate(eng::Vec2 from, eng::Vec2 to, float step) const {
    std::vector<eng::Vec2> points;
    const float distance = from.distance(to);
    const float end = std::trunc(distance);
    const float stride = std::max(1.0f, step);
    // Offsets are cut to whole units: a distance of 10.4 with step 3.5 gives points at 3, 6 and 9.
    // When both ends coincide the loop never runs, so there is no division by zero.
    for (float t = std::trunc(stride); t < end; t = std::trunc(stride + t))
        points.push_back(from + (to - from) * (t / distance));
    return points;
}

bool BrushStrokeNode::touchBegan(eng::Touch* touch) {
    if (enabled_ != 0) {
        report(touch, BEGAN);
        if (paintAtTouchDown_ && painting_ && brush_) paint(touch->getLocation());
    }
    last_ = touch->getLocation();
    return enabled_ != 0;
}

void BrushStrokeNode::touchMoved(eng::Touch* touch) {
    if (!painting_ || !brush_) return;
    report(touch, MOVED);
    const eng::Vec2 at = touch->getLocation();
    if (last_.distance(at) * last_.distance(at) <= STAMP_REACH * STAMP_REACH * spacing_ * spacing_) return;
    const std::vector<eng::Vec2> stamps = interpolate(last_, at, spacing_);
    if (stamps.empty()) return;
    paint(canvas_, stamps);
    last_ = stamps.back();
}
