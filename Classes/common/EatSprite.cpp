/*
 * Touches and timed automatic bites both end in stamp, which adds a bite picture to two mask
 * layers; wherever a stamp lies, the inverted clipping hides first the food, then its dark copy. A
 * repeating timer redraws the node into a texture, counts the pixels that show and compares them
 * with the first count, which stands for uneaten food. Food must therefore be added, and
 * CloneSprite called, before that first measurement. Hit testing, cloning and automatic eating
 * share the list of food sprites, which reset leaves as it is.
 */
#include "common/EatSprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The fraction is dropped: 255 becomes 204, and 101 becomes 80.
eng::Color3B darker(const eng::Color3B& colour) {
    auto scaled = [](uint8_t c) { return static_cast<uint8_t>(c * EatSprite::darkerFactor); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b)};
}

// Keeps the bytes in memory order, as calcute loads its pixels, so masks and pixels compare as
// plain words.
uint32_t wordOf(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    const unsigned char bytes[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

bool EatSprite::init() {
    if (!eng::Node::init()) return false;
    // The measuring texture takes its size from this, so a check covers the whole window.
    setContentSize(eng::Director::getInstance()->getWinSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);

    maskLayer = eng::Layer::create();
    upperClip = eng::ClippingNode::create(maskLayer);
    downMaskLayer = eng::Layer::create();
    lowerClip = eng::ClippingNode::create(downMaskLayer);
    if (!upperClip || !lowerClip) return false;
    for (eng::ClippingNode* clip : {upperClip, lowerClip}) {
        // Stencil pixels this transparent do not count, so the clear corners of a bite picture cut
        // nothing.
        clip->setAlphaThreshold(stencilAlphaThreshold);
        // Inverted, an empty mask shows all the food and each stamp makes a hole.
        clip->setInverted(true);
    }
    addChild(upperClip, upperClipZOrder);
    addChild(lowerClip, lowerClipZOrder);
    return true;
}

// The listener's lambdas hold a bare `this`, so it must leave the dispatcher before the node is
// gone. The releases match the retains made in this class.
EatSprite::~EatSprite() {
    if (touchListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
    }
    unschedule(checkKey);
    for (eng::Sprite* sprite : foodSprites) sprite->release();
    if (measureTexture) measureTexture->release();
}

void EatSprite::onEnterTransitionDidFinish() {
    eng::Node::onEnterTransitionDidFinish();
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (!touchListener) {
        touchListener = eng::EventListenerTouchOneByOne::create();
        touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
            return onTouchBegin(touch, event);
        };
        touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
        touchListener->setSwallowTouches(false);
        touchListener->setEnabled(true);
        touchListener->retain();
    }
    // Removed first so that a repeated entry cannot register the same listener twice.
    dispatcher->removeEventListener(touchListener);
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
    // The flag is read only here and in reset; setCheckEnable alone neither starts nor stops a
    // timer.
    if (checkEnable) startChecking();
}

void EatSprite::onExitTransitionDidStart() {
    if (touchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    eng::Node::onExitTransitionDidStart();
}

void EatSprite::startChecking() {
    schedule([this](float dt) { checkEatStatus(dt); }, checkInterval, checkKey);
}

void EatSprite::addSprite(eng::Sprite* sprite) {
    if (!sprite) return;
    // A reference besides the clip's own, so the pointers in foodSprites stay valid even if a
    // sprite leaves the clip.
    sprite->retain();
    foodSprites.push_back(sprite);
    upperClip->addChild(sprite);
}

// The copies stay out of foodSprites, so they are not hit-tested or chosen by autoEatSelf. A
// second call would lay another set over the first.
void EatSprite::CloneSprite() {
    for (eng::Sprite* food : foodSprites) {
        eng::Sprite* copy = eng::Sprite::createWithSpriteFrame(food->getSpriteFrame());
        if (!copy) continue;
        copy->setPosition(food->getPosition());
        copy->setRotation(food->getRotation());
        copy->setScaleX(food->getScaleX());
        copy->setScaleY(food->getScaleY());
        copy->setAnchorPoint(food->getAnchorPoint());
        copy->setLocalZOrder(food->getLocalZOrder());
        copy->setFlippedX(food->isFlippedX());
        copy->setFlippedY(food->isFlippedY());
        copy->setColor(darker(food->getColor()));
        lowerClip->addChild(copy, food->getLocalZOrder());
    }
}

void EatSprite::addDownSprite(eng::Sprite* sprite) {
    if (!sprite) return;
    // Darkens the caller's own sprite, not a copy.
    sprite->setColor(darker(sprite->getColor()));
    lowerClip->addChild(sprite);
}

bool EatSprite::onTouchBegin(eng::Touch* touch, eng::Event*) {
    if (!enable) return false;
    const eng::Vec2 world = touch->getLocation();
    for (eng::Sprite* food : foodSprites) {
        // Testing in the sprite's own space takes its rotation and scale into account. The masks
        // are not consulted, so a spot already eaten still counts as food.
        const eng::Vec2 local = food->convertToNodeSpace(world);
        const eng::Size size = food->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        showBiteParticle(world, false);
        if (biteCallback) biteCallback(world);
        // Stops at the first hit, giving overlapping foods one burst, and claims the touch so that
        // onTouchEnded follows.
        return true;
    }
    return false;
}

// The hole appears where the finger lifts, not where it went down. With a picture 100 wide, the
// upper hole is 100 and the lower 85, leaving a rim of 7.5 on each side.
void EatSprite::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::AudioEngine::getInstance()->playEffect(biteSound, false, 1.0f, 0.0f, 1.0f);
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    stamp(maskLayer, local, 1.0f, false);
    stamp(downMaskLayer, local, downStampScale, false);
}

void EatSprite::showBiteParticle(const eng::Vec2& world, bool anchorAtCorner) {
    eng::Node* parent = getParent();
    if (!parent) return;
    eng::ParticleSystem* particle = eng::ParticleSystemQuad::create(biteParticle);
    if (!particle) return;
    particle->setPosition(parent->convertToNodeSpace(world));
    if (anchorAtCorner) particle->setAnchorPoint({0, 0});
    particle->setAutoRemoveOnFinish(true);  // one burst a bite must not pile up
    // Added to the parent, beside this node, so that checkEatStatus, which draws only this node,
    // does not count particles as food.
    parent->addChild(particle, particleZOrder);
}

void EatSprite::stamp(eng::Layer* mask, const eng::Vec2& local, float scale, bool anchorAtCorner) {
    eng::Sprite* bite = eng::Sprite::create(biteImage);
    if (!bite) return;
    bite->setPosition(local);
    bite->setScale(scale);
    if (anchorAtCorner) bite->setAnchorPoint({0, 0});
    mask->addChild(bite);
}

uint64_t EatSprite::calcute(const unsigned char* rgba, size_t pixels) {
    // Whole pixels as words, no branch, and blocks of a fixed length, so that the compiler makes
    // vector code that keeps up with memory. The masks come from bytes: right on either byte order.
    static const uint32_t colourMask = wordOf(255, 255, 255, 0), alphaMask = wordOf(0, 0, 0, 255),
                          alphaLimit = wordOf(0, 0, 0, 10);
    // Each alpha sits in the same byte of its word, so comparing words compares alphas. Alpha 10
    // fails and 11 passes if some colour byte is not 0; opaque black fails.
    auto shows = [](uint32_t word) {
        return static_cast<uint32_t>((word & alphaMask) > alphaLimit) & static_cast<uint32_t>((word & colourMask) != 0);
    };
    constexpr size_t kBlock = 16;
    uint64_t count = 0;
    size_t i = 0;
    for (; i + kBlock <= pixels; i += kBlock) {
        uint32_t words[kBlock];
        std::memcpy(words, rgba + i * 4, sizeof words);
        uint32_t inBlock = 0;
        for (size_t k = 0; k < kBlock; ++k) inBlock += shows(words[k]);
        count += inBlock;
    }
    // The pixels left after the last full block: of 35, two blocks take 32 and this loop takes 3.
    for (; i < pixels; ++i) {
        uint32_t word;
        std::memcpy(&word, rgba + i * 4, sizeof word);
        count += shows(word);
    }
    return count;
}

uint64_t EatSprite::calcute(const eng::Image* image) {
    if (!image) return 0;
    // The image must hold four bytes a pixel for this division to give its pixel count.
    return calcute(image->getData(), image->getDataLen() / 4);
}

void EatSprite::checkEatStatus(float) {
    if (!enable) return;
    const int width = static_cast<int>(getContentSize().width);
    const int height = static_cast<int>(getContentSize().height);
    if (width <= 0 || height <= 0) return;
    // One texture for every measurement of this size: making a fresh one (colour, depth-stencil and
    // read-back memory allocated and cleared anew) cost about a third of the measurement.
    if (!measureTexture || measureTexture->getTexture()->getPixelsWide() != width ||
        measureTexture->getTexture()->getPixelsHigh() != height) {
        if (measureTexture) measureTexture->release();
        measureTexture =
            eng::RenderTexture::create(width, height, eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        if (!measureTexture) return;
        measureTexture->retain();
    }
    // Cleared to transparent so that only what this node draws can be counted.
    measureTexture->beginWithClear(0, 0, 0, 0);
    measureTexture->visit(this);
    measureTexture->end();
    // Carries out the queued drawing now; reading the pixels before this would miss it.
    eng::Renderer::getInstance()->render();
    // Counted as GL keeps the pixels: neither the row order nor premultiplying changes the count.
    const std::vector<unsigned char>& pixels = measureTexture->readPixels();
    const uint64_t count = calcute(pixels.data(), pixels.size() / 4);
    if (initCount == 0) {
        // The first count becomes the baseline and is not reported. It is at least 1, because 0
        // means "not measured" and would be a zero divisor.
        initCount = std::max<uint64_t>(count, 1);
        return;
    }
    currentCount = count;
    // A copy: the callback may clear or replace itself while it runs.
    if (std::function<void(float)> callback = percentCallback) callback(getEatPercentage());
}

float EatSprite::getEatPercentage() const {
    if (initCount == 0) return 0;
    // With a baseline of 20000 and 5000 pixels left, the result is 0.75. Food added after the
    // baseline can make it negative.
    return static_cast<float>(1.0 - static_cast<double>(currentCount) / static_cast<double>(initCount));
}

void EatSprite::reset() {
    maskLayer->removeAllChildren();
    downMaskLayer->removeAllChildren();
    unscheduleAllCallbacks();
    // Makes the next check take a new baseline, which is why the masks are emptied too: existing
    // holes would otherwise pass for whole food.
    initCount = 0;
    currentCount = 0;
    if (checkEnable) startChecking();
}

void EatSprite::autoEatSelf() {
    eng::Sprite* largest = nullptr;
    for (eng::Sprite* food : foodSprites) {
        const eng::Size size = food->getContentSize();
        // Compares unscaled areas; on a tie the earlier sprite stays.
        if (!largest || size.width * size.height > largest->getContentSize().width * largest->getContentSize().height)
            largest = food;
    }
    if (!largest) {
        eng::log("EatSprite: no food to eat by itself");
        return;
    }
    eng::Sprite* probe = eng::Sprite::create(biteImage);
    const eng::Size picture = probe ? probe->getContentSize() : eng::Size{};
    if (picture.width <= 0 || picture.height <= 0) {
        eng::log("EatSprite: bite picture \"%s\" cannot be loaded, nothing is eaten", biteImage.c_str());
        return;
    }
    const float w = largest->getContentSize().width, h = largest->getContentSize().height;
    // The scale at which the picture just fits inside the food: for food 400 by 300 and a picture
    // 100 by 100, 2 * min(2, 1.5) = 3.
    const float fit = 2 * std::min((w / 2) / picture.width, (h / 2) / picture.height);
    for (int i = 0; i < autoBites; ++i) {
        // Two rows of three, the upper first: for food 350 by 100, x is 0, 100, 200 at y 65, then
        // the same at y 25.
        const eng::Vec2 local = i < 3 ? eng::Vec2{i * w / 3.5f, 0.65f * h} : eng::Vec2{(i - 3) * w / 3.5f, 0.25f * h};
        const eng::Vec2 world = largest->convertToWorldSpace(local);
        auto bite = eng::CallFunc::create([this, world, fit] {
            showBiteParticle(world, true);
            const eng::Vec2 own = convertToNodeSpace(world);
            stamp(maskLayer, own, fit + 0.2f, true);
            // Larger than the upper stamp and from the same corner, unlike a touch bite, so no
            // dark rim stays.
            stamp(downMaskLayer, own, fit + 0.3f, true);
        });
        // Bites start 0 to 2.5 seconds from now, so this returns before the food is eaten.
        runAction(eng::Sequence::create(eng::DelayTime::create(i * autoBiteInterval), bite));
    }
}
