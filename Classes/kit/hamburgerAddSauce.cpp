/*
 * Lays a line of sprite pairs, a grey, larger outline and a blob, along a stroke. caculatePos has
 * to run first, since it stores the area, the target rectangle and the food's edges per column.
 * The first point of a stroke only opens containers and sets the level; later points place pairs,
 * which either sink or fall away. Sinking sprites share level_, the height at which the next one
 * stops, and sink raises it as they land.
 */
#include "kit/hamburgerAddSauce.h"

#include <cmath>

#include "common/helper/PositionChange.h"
#include "kit/hamburgerPicHelp.h"

namespace {
constexpr float kLevelBelowTopByPaint = 200, kLevelBelowTopByTouch = 150;
}  // namespace

hamburgerAddSauce* hamburgerAddSauce::create() { return eng::create<hamburgerAddSauce>(); }

bool hamburgerAddSauce::init() {
    if (!Node::init()) return false;
    fallOutlines_ = eng::Node::create();
    fallBlobs_ = eng::Node::create();
    addChild(fallOutlines_);
    addChild(fallBlobs_);
    return true;
}

void hamburgerAddSauce::caculatePos(eng::Size size) {
    eng::Node* parent = getParent();
    if (!parent) return;
    area_ = size;
    eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 visibleTop = director->getVisibleOrigin() + eng::Vec2{0, director->getVisibleSize().height};
    // The rectangle reaches up to the top of the screen, not of the food, so a blob squeezed above
    // the food still counts as over it.
    target_ = {0, 0, size.width, parent->convertToNodeSpace(visibleTop).y};
    hamburgerPicHelp::captureParent(parent, size, top_, bottom_);
}

void hamburgerAddSauce::caculatePos() {
    if (getParent()) caculatePos(getParent()->getContentSize());
}

void hamburgerAddSauce::paint(eng::Vec2 world) {
    if (getParent()) stroke(getParent()->convertToNodeSpace(world), kLevelBelowTopByPaint, true);
}

void hamburgerAddSauce::paintEnd() { drawing_ = false; }

bool hamburgerAddSauce::touchBegan(eng::Touch*, eng::Event*) { return true; }

void hamburgerAddSauce::touchMove(eng::Touch* touch, eng::Event*) {
    if (getParent()) stroke(getParent()->convertToNodeSpace(touch->getLocation()), kLevelBelowTopByTouch, false);
}

void hamburgerAddSauce::touchEnded(eng::Touch*, eng::Event*) { paintEnd(); }

void hamburgerAddSauce::touchCancel(eng::Touch*, eng::Event*) { paintEnd(); }

void hamburgerAddSauce::startContainers() {
    outlines_ = eng::Node::create();
    blobs_ = eng::Node::create();
    // Outlines are added before blobs, so no outline covers a neighbouring blob. Earlier
    // containers stay as children; only the pointers move on.
    addChild(outlines_);
    addChild(blobs_);
}

void hamburgerAddSauce::stroke(eng::Vec2 at, float levelBelowTop, bool onFood) {
    if (!drawing_) {
        startContainers();
        level_ = area_.height - levelBelowTop;
    } else {
        // A move of 10 points places pairs at offsets 0, 3, 6 and 9. One shorter than a point
        // places none, which also keeps the division away from zero.
        const float distance = last_.distance(at);
        const eng::Vec2 from = last_;
        for (float offset = 0; offset < std::trunc(distance); offset += BLOB_SPACING)
            squeeze(from + (at - from) * (offset / distance), onFood);
    }
    drawing_ = true;
    last_ = at;
}

bool hamburgerAddSauce::staysAt(eng::Vec2 at, bool onFood) const {
    if (!target_.containsPoint(at)) return false;
    if (!onFood) return true;
    const int column = static_cast<int>(at.x);
    // With a lower edge of 40 in column 12, a blob at (12.7, 40) stays and one at (12.7, 39)
    // falls.
    return column >= 0 && column < static_cast<int>(bottom_.size()) && at.y >= static_cast<float>(bottom_[column]);
}

void hamburgerAddSauce::squeeze(eng::Vec2 at, bool onFood) {
    eng::Sprite* outline = eng::Sprite::create(saucePath_);
    eng::Sprite* blob = eng::Sprite::create(saucePath_);
    if (!outline || !blob) return;
    outline->setPosition(at);
    outline->setColor({200, 200, 200});
    outline->setScale(OUTLINE_SCALE);
    blob->setPosition(at);
    if (staysAt(at, onFood)) {
        outlines_->addChild(outline);
        blobs_->addChild(blob);
        for (eng::Sprite* node : {outline, blob}) {
            PositionChange* sinking = PositionChange::create(eng::MoveBy::create(1, {0, -SINK_SPEED}));
            sinking->setCallBack([this](eng::Node* n, const eng::Vec2&, const eng::Vec2& now) { sink(n, now); });
            node->runAction(eng::RepeatForever::create(sinking));
        }
        return;
    }
    fallOutlines_->addChild(outline);
    // Both fall at 90 points a second, and the fade ends at 1.9 seconds, before either removal.
    outline->runAction(eng::Sequence::create(eng::MoveBy::create(2, {0, -180}), eng::RemoveSelf::create()));
    fallBlobs_->addChild(blob);
    blob->runAction(eng::Sequence::create(eng::MoveBy::create(4, {0, -360}), eng::RemoveSelf::create()));
    for (eng::Sprite* node : {outline, blob})
        node->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::FadeOut::create(0.7f)));
}

// Stops or removes a sprite that has dropped below the level. With a food top of 320 and a level
// of 320, the sprite stops and the level becomes 321; the next one to get below that is removed,
// as 320 < 321. Only top_ is range-checked, so bottom_ must be equally long.
void hamburgerAddSauce::sink(eng::Node* node, eng::Vec2 position) {
    const int column = static_cast<int>(position.x);
    const bool inMask = column >= 0 && column < static_cast<int>(top_.size());
    const float top = inMask ? static_cast<float>(top_[column]) : 0;
    const float bottom = inMask ? static_cast<float>(bottom_[column]) : 0;
    if (level_ < bottom) level_ = bottom;
    if (position.y >= level_) return;
    if (top < level_) {
        // The pile has risen above the food here: this blob goes, and fresh containers start on top.
        node->removeFromParent();
        startContainers();
        level_ = area_.height - kLevelBelowTopByTouch;
        return;
    }
    node->stopAllActions();
    level_ += 1;
}
