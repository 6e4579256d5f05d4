/*
 * Turns a progress value into opacities. The range from 0 to 1 is cut into equal stages, one per
 * loaded picture; in a stage its picture fades in while the one before fades out, a part the owner
 * and its own children play in the first stage. The stage sprites are made when first needed and
 * dropped at 1, when a sprite owner takes over the last picture itself.
 */
#include "kit/PercentChangeComponent.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"

REGISTER_CLASS(PercentChangeComponent);

void PercentChangeComponent::setFrameFile(const std::vector<std::string>& files) {
    files_ = files;
    if (isRunning()) makeSprites();
}

// A sprite that already has a parent is left alone, so onAdd can offer the list again; one made
// without an owner waits in sprites_ for that.
void PercentChangeComponent::addSprite(eng::Sprite* sprite) {
    eng::Node* owner = getOwner();
    if (!owner || sprite->getParent()) return;
    const eng::Size size = owner->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    owner->addChild(sprite, 1);
}

void PercentChangeComponent::makeSprites() {
    if (!sprites_.empty()) return;
    index_ = -1;
    for (const std::string& file : files_) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        if (!sprite) continue;
        sprite->setName(CHANGING);
        sprite->setOpacity(0);
        sprites_.emplace_back(sprite);
        addSprite(sprite);
    }
}

void PercentChangeComponent::onAdd() {
    ZRComponent::onAdd();
    for (const auto& sprite : sprites_) addSprite(sprite.get());
}

void PercentChangeComponent::invoking(float percent) {
    eng::Node* owner = getOwner();
    if (!isEnabled() || !owner) return;
    KeepAlive keep(this);
    makeSprites();
    if (sprites_.empty()) return;  // no pictures: nothing to change to
    const float p = std::clamp(percent, 0.0f, 1.0f);
    percent_ = p;
    const int n = static_cast<int>(sprites_.size());
    const int index = static_cast<int>(n * p);
    if (index > n) return;
    index_ = index;

    playSound();
    owner->setCascadeOpacityEnabled(false);
    // r is how far progress is into the stage. With 4 pictures and p = 0.6, index is 2 and r about
    // 0.4, so sprite 1 drops to about 153 and sprite 2 rises to about 135.
    const float s = 1.0f / n;
    const float r = (p - s * index) / s;
    const auto fade = static_cast<uint8_t>((1 - r) * 255);
    if (index == 0) {
        for (eng::Node* child : owner->getChildren()) {
            if (child->getName() == CHANGING) continue;
            child->setCascadeOpacityEnabled(true);
            child->setOpacity(fade);
        }
        owner->setCascadeOpacityEnabled(true);
        owner->setOpacity(fade);
    } else {
        sprites_[static_cast<size_t>(index - 1)]->setOpacity(fade);
    }
    if (index < n) sprites_[static_cast<size_t>(index)]->setOpacity(static_cast<uint8_t>(r * 200 + 55));
    // The last hundredth of a stage counts as its end. At p = 1, r is about 0, so the block below
    // handles that case instead.
    if (std::fabs(1 - r) < 0.01f) {
        for (eng::Node* child : owner->getChildren())
            if (child->getName() != CHANGING) child->setOpacity(0);
        for (int i = 0; i < index && i < n; ++i) sprites_[static_cast<size_t>(i)]->setOpacity(0);
        if (index < n) sprites_[static_cast<size_t>(index)]->setOpacity(255);
        dispatcherEventWithData(FrameChange, index);
    }
    // The last frame must be taken before the sprites are cleared; with the list empty, a later
    // call builds them afresh.
    if (percent_ == 1) {
        owner->stopAllActions();
        if (auto* sprite = dynamic_cast<eng::Sprite*>(owner)) sprite->setSpriteFrame(sprites_.back()->getSpriteFrame());
        for (const auto& frame : sprites_) frame->removeFromParent();
        sprites_.clear();
        owner->setOpacity(255);
        stopSound();
        dispatcherEvent(FrameChangeeEnd);
    }
}
