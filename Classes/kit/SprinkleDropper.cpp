/*
 * Lets sprinkles fall onto the parent's picture where the user taps. caculatePos must run first:
 * it stores the tap area and the silhouette, as a top and a bottom height per pixel column. A tap
 * is accepted and released in the parent's space, and drop() then picks random columns, works out
 * a landing height in each from the two lists and sends the sprinkles down in waves.
 */
#include "kit/SprinkleDropper.h"

#include <cstdlib>
#include <map>

#include "kit/PicHelp.h"

SprinkleDropper::~SprinkleDropper() {
    if (listener_) listener_->release();
}

void SprinkleDropper::onEnter() {
    Node::onEnter();
    // Entering again keeps the first listener. Settings made before it existed were stored in the
    // fields and are applied here.
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setEnabled(enabled_);
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return touchBegan(t, e); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { touchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void SprinkleDropper::setEnable(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
}

void SprinkleDropper::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void SprinkleDropper::caculatePos(eng::Size size) {
    if (!getParent()) return;
    area_ = size;
    // The capture takes in whatever the parent shows at this moment, its children included, so
    // sprinkles already lying there become part of the shape.
    PicHelp::captureParent(getParent(), size, top_, bottom_);
}

void SprinkleDropper::caculatePos() {
    if (getParent()) caculatePos(getParent()->getContentSize());
}

bool SprinkleDropper::inTapArea(eng::Vec2 inParent) const {
    eng::Node* parent = getParent();
    // Refusing taps without pictures also protects makeSprinkle, which divides by the number of
    // paths.
    if (!parent || paths_.empty()) return false;
    eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 visibleTop = director->getVisibleOrigin() + eng::Vec2{0, director->getVisibleSize().height};
    const eng::Size size = parent->getContentSize();
    const eng::Rect area{(size.width - area_.width) / 2, (size.height - area_.height) / 2, area_.width,
                         parent->convertToNodeSpace(visibleTop).y};
    return area.containsPoint(inParent);
}

bool SprinkleDropper::touchBegan(eng::Touch* touch, eng::Event*) {
    return getParent() && inTapArea(getParent()->convertToNodeSpace(touch->getLocation()));
}

void SprinkleDropper::touchEnded(eng::Touch* touch, eng::Event*) {
    if (!getParent()) return;
    const eng::Vec2 at = getParent()->convertToNodeSpace(touch->getLocation());
    // The finger may have left the area since the touch began, so the place of release is tested
    // again.
    if (!inTapArea(at)) return;
    if (tap_) tap_(touch);
    drop(at);
}

eng::Sprite* SprinkleDropper::makeSprinkle() const {
    const std::string& path = paths_[static_cast<size_t>(std::rand()) % paths_.size()];
    // A name in the sprite frame cache wins; otherwise the path is loaded as a picture file.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(path))
        return eng::Sprite::createWithSpriteFrame(frame);
    return eng::Sprite::create(path);
}

// The point is in the parent's space but is used for children of this node, so the two spaces have
// to coincide: the dropper belongs at the parent's origin, unscaled.
void SprinkleDropper::drop(eng::Vec2 at) {
    const int columns = static_cast<int>(top_.size());
    int first = -1, last = -1;
    for (int c = 0; c < columns; ++c) {
        if (top_[c] == 0 && bottom_[c] == 0) continue;
        if (first < 0) first = c;
        last = c;
    }
    // With no opaque column the whole captured width is used. Before any capture there are 0
    // columns, so span ends up at 0 or less and nothing falls.
    if (first < 0) {
        first = 0;
        last = columns - 1;
    }
    // A silhouette of 22 columns or fewer leaves no room between the margins: nothing falls.
    const int span = last - first - SIDE_MARGIN_LEFT - SIDE_MARGIN_RIGHT + 1;
    if (span <= 0) return;

    const int fingerY = static_cast<int>(at.y);
    std::map<int, eng::Sprite*> byLanding;  // a second sprinkle at a height already taken is dropped
    for (int i = 0; i < perTap_; ++i) {
        eng::Sprite* sprinkle = makeSprinkle();
        if (!sprinkle) continue;
        sprinkle->setRotation(static_cast<float>(std::rand() % 360));
        sprinkle->setScale(0.6f + 0.1f * static_cast<float>(std::rand() % 4));
        // x stays between the two margins, inside the columns that have a height, which keeps the
        // lookups below within the lists.
        const int x = first + SIDE_MARGIN_LEFT + std::rand() % span;
        sprinkle->setPosition(static_cast<float>(x), static_cast<float>(fingerY));
        sprinkle->setVisible(false);
        // Sprinkles land up to 119 below the lower of food top and finger, but not under the
        // food's bottom. With top 300, finger 500 and bottom 100 they land from 181 to 300; with
        // bottom 250, from 250 to 299. If the bottom is at or above that cap, the landing is the
        // bottom itself.
        const int cap = std::min(top_[x], fingerY), floor = bottom_[x];
        int landing = floor;
        if (floor < cap - 119)
            landing = cap - std::rand() % 120;
        else if (floor < cap)
            landing = floor + std::rand() % (cap - floor);
        byLanding.emplace(landing, sprinkle);
    }

    int k = 0;
    for (const auto& [landing, sprinkle] : byLanding) {
        // The map runs from the lowest landing up, so the lowest four fall first, the next four
        // one WAVE_DELAY later, and so on. Each stays hidden until its wave's turn.
        const int wave = k++ / 4;
        if (landing > fingerY) continue;  // it would have to rise to land
        addChild(sprinkle);
        std::vector<eng::FiniteTimeAction*> sequence = {
            eng::DelayTime::create(WAVE_DELAY * static_cast<float>(wave)), eng::Show::create(),
            eng::EaseIn::create(eng::MoveTo::create(FALL_TIME, {sprinkle->getPositionX(), static_cast<float>(landing)}),
                                1.2f)};
        if (hasLandingCall())
            sequence.push_back(eng::CallFuncN::create([this](eng::Node* n) { landed(static_cast<eng::Sprite*>(n)); }));
        sprinkle->runAction(eng::Sequence::create(sequence));
    }
}
