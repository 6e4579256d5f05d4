/*
 * Drops sprinkles onto a food picture where the child taps. caculatePos draws the parent into a
 * texture and keeps, for each pixel column, the top and bottom of its opaque part; taps then read
 * those two lists without drawing the picture again. A touch must pass inZone when it begins and
 * again when it ends, after which scatter picks columns and landing heights from the lists. While
 * the lists or sprinklePaths are empty no tap is taken, so the parent, the paths and a caculatePos
 * call must come first.
 */
#include "french/frenchAddSprinkle.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "french/frenchPicHelp.h"

bool frenchAddSprinkle::init() { return eng::Node::init(); }

// The listener's callbacks hold a bare pointer to this node, so it leaves the dispatcher before
// the reference taken in onEnter is given back.
frenchAddSprinkle::~frenchAddSprinkle() {
    if (!touchListener) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    touchListener->release();
}

void frenchAddSprinkle::onEnter() {
    eng::Node::onEnter();
    // A node can enter more than once; the first listener is kept, so a tap is not handled twice.
    if (touchListener) return;
    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->retain();
    // Both flags may have been set before the node entered, when there was no listener to take
    // them.
    touchListener->setEnabled(enabled);
    touchListener->setSwallowTouches(swallow);
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return touchBegan(touch, event); };
    touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { touchEnded(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void frenchAddSprinkle::setEnable(bool on) {
    enabled = on;
    if (touchListener) touchListener->setEnabled(on);
}

void frenchAddSprinkle::setSwallowTouches(bool on) {
    swallow = on;
    if (touchListener) touchListener->setSwallowTouches(on);
}

void frenchAddSprinkle::caculatePos() {
    if (eng::Node* parent = getParent()) caculatePos(parent->getContentSize());
}

void frenchAddSprinkle::caculatePos(const eng::Size& size) {
    eng::Node* parent = getParent();
    // Nothing to scan: no column, so no tap is taken, rather than reading a texture never made.
    if (!parent || static_cast<int>(size.width) <= 0 || static_cast<int>(size.height) <= 0) {
        maskSize = eng::Size{};
        tops.clear();
        bottoms.clear();
        return;
    }
    maskSize = size;
    eng::RenderTexture* texture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    if (!texture) {
        // maskSize is already set here, but inZone looks at tops first, so a failed texture also
        // means no taps.
        tops.clear();
        bottoms.clear();
        return;
    }
    const eng::Vec2 anchor = parent->getAnchorPoint(), position = parent->getPosition();
    // Puts the picture's lower left corner on the texture's, so that a column index is also an x
    // in the parent's own space.
    parent->setAnchorPoint({0, 0});
    parent->setPosition(0, 0);
    texture->beginWithClear(0, 0, 0, 0);
    texture->visit(parent);
    texture->end();
    // Runs the queued drawing now, since caluteImage needs the finished pixels.
    eng::Renderer::getInstance()->render();
    parent->setAnchorPoint(anchor);
    parent->setPosition(position);
    frenchPicHelp::caluteImage(texture, tops, bottoms);
}

bool frenchAddSprinkle::inZone(eng::Touch* touch) const {
    eng::Node* parent = getParent();
    if (!parent || tops.empty()) return false;
    auto* director = eng::Director::getInstance();
    const eng::Vec2 visibleTop =
        director->getVisibleOrigin() + eng::Vec2{director->getVisibleSize().width, director->getVisibleSize().height};
    const float zoneTop = parent->convertToNodeSpace(visibleTop).y;
    const eng::Size parentSize = parent->getContentSize();
    // A scanned size other than the parent's is centred on it: parent 400 wide, scan 300 wide, so
    // x from 50 to 350 passes.
    const eng::Vec2 origin{(parentSize.width - maskSize.width) / 2, (parentSize.height - maskSize.height) / 2};
    const eng::Vec2 at = parent->convertToNodeSpace(touch->getLocation());
    return at.x >= origin.x && at.x <= origin.x + maskSize.width && at.y >= origin.y && at.y <= origin.y + zoneTop;
}

bool frenchAddSprinkle::touchBegan(eng::Touch* touch, eng::Event*) { return !sprinklePaths.empty() && inZone(touch); }

void frenchAddSprinkle::touchEnded(eng::Touch* touch, eng::Event*) {
    // The finger may have slid away since touchBegan. The check for paths also keeps newSprinkle
    // from a modulo by zero.
    if (sprinklePaths.empty() || !inZone(touch)) return;
    if (tapCallback) tapCallback(touch);
    scatter(static_cast<int>(getParent()->convertToNodeSpace(touch->getLocation()).y));
}

eng::Sprite* frenchAddSprinkle::newSprinkle() {
    const std::string& path = sprinklePaths[static_cast<size_t>(std::rand()) % sprinklePaths.size()];
    // A path may name a loaded sprite frame or a picture file; the frame is tried first.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(path))
        return eng::Sprite::createWithSpriteFrame(frame);
    return eng::Sprite::create(path);
}

void frenchAddSprinkle::scatter(int startHeight) {
    // Needs at least one column, which inZone has checked: with none, the search from the right
    // would read index -1.
    const int columns = static_cast<int>(tops.size());
    auto filled = [this](int x) { return tops[x] != 0 || bottoms[x] != 0; };
    int first = 0;
    while (first < columns && !filled(first)) ++first;
    // With no filled column the whole width is used. All landings are then 0, so a single sprinkle
    // is kept.
    if (first == columns) first = 0;
    int right = columns - 1;
    while (right > 0 && !filled(right)) --right;
    if (!filled(right)) right = columns - 1;
    // Keeps x off the silhouette's edges: filled columns 20 to 279 give left 30 and band 238, so x
    // runs from 30 to 267.
    const int left = first + bandMargin;
    const int band = right - left - 11;
    // Too narrow a silhouette leaves no column to drop on; the random column would be taken
    // modulo zero or a negative width.
    if (band < 1) return;

    std::map<int, eng::Sprite*> byLanding;
    std::map<int, int> columnOf;
    for (int n = 0; n < sprinklesPerTap; ++n) {
        eng::Sprite* sprinkle = newSprinkle();
        const float rotation = static_cast<float>(std::rand() % 360);
        const float scale = 0.6f + 0.1f * static_cast<float>(std::rand() % 4);
        const int x = left + std::rand() % band;
        // A sprinkle lands at most 119 below the lower of the column's top and the tap. With top
        // 300, bottom 50 and a tap at 500 it lands from 181 to 300; with bottom 250, from 250 to
        // 299.
        const int limit = std::min(tops[x], startHeight);
        const int bottom = bottoms[x];
        int landing = bottom;
        if (bottom < limit)
            landing = bottom < limit - 119 ? limit - std::rand() % 120 : bottom + std::rand() % (limit - bottom);
        if (!sprinkle || byLanding.count(landing)) continue;  // one sprinkle a landing height
        sprinkle->setRotation(rotation);
        sprinkle->setScale(scale);
        sprinkle->setPosition(static_cast<float>(x), static_cast<float>(startHeight));
        sprinkle->setVisible(false);
        byLanding[landing] = sprinkle;
        columnOf[landing] = x;
    }
    // The map is sorted by height, so the lowest landings fall first: four at once, the rest 0.15
    // s later.
    int k = 0;
    for (const auto& [landing, sprinkle] : byLanding) {
        const int wave = k++ / perWave;
        if (landing > startHeight) continue;  // it would fly up
        addChild(sprinkle);
        sprinkle->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(wave) * waveDelay), eng::Show::create(),
            eng::EaseIn::create(
                eng::MoveTo::create(fallSeconds, {static_cast<float>(columnOf[landing]), static_cast<float>(landing)}),
                1.2f)));
    }
}
