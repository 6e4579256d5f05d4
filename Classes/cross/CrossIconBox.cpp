/*
 * Builds the masked icon box and later puts a downloaded picture into it. createBox() hands back
 * the sprite inside the box, and the caller passes that sprite to showPicture(), or to
 * showInBadge() for a badge with a sparkle.
 */
#include "cross/CrossIconBox.h"

#include <algorithm>

#include "cross/CrossArt.h"
#include "eng.h"

namespace cross_icon {

eng::Node* createBox(const std::string& mask, eng::Sprite*& icon) {
    const eng::Vec2 middle(BOX_SIDE / 2, BOX_SIDE / 2);
    eng::Node* box = eng::Node::create();
    box->setContentSize({BOX_SIDE, BOX_SIDE});

    eng::Sprite* stencil = eng::Sprite::create(mask);
    if (!stencil) stencil = eng::Sprite::create();  // the missing mask has been logged; clip to nothing
    stencil->setPosition(middle);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setAlphaThreshold(MASK_THRESHOLD);
    clip->setContentSize({BOX_SIDE, BOX_SIDE});
    clip->setAnchorPoint({0.5f, 0.5f});
    // With its anchor in the middle and the box's own size, the clip covers the box exactly, so
    // (68, 68) is the centre in both and serves the stencil and the icon too.
    clip->setPosition(middle);
    box->addChild(clip);

    icon = eng::Sprite::create();
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(middle);
    clip->addChild(icon, 1);
    return box;
}

void showPicture(eng::Sprite* icon, eng::Texture2D* picture, float fadeSeconds) {
    if (!icon || !picture) return;
    eng::Size size = picture->getContentSize();
    icon->setTexture(picture);
    // The picture is cropped, not scaled: one of 512 x 512 shows its top-left 114 x 114, one of
    // 100 x 80 shows whole.
    icon->setTextureRect({0, 0, std::min(ICON_SIDE, size.width), std::min(ICON_SIDE, size.height)});
    icon->setAnchorPoint({0.5f, 0.5f});
    if (eng::Node* parent = icon->getParent()) {
        eng::Size room = parent->getContentSize();
        icon->setPosition({room.width / 2, room.height / 2});
    }
    // Starts from nothing even when the sprite already showed a picture.
    icon->setOpacity(0);
    icon->runAction(eng::FadeIn::create(fadeSeconds));
}

void showInBadge(eng::Node* holder, eng::Sprite* icon, eng::Texture2D* picture) {
    constexpr float kFadeSeconds = 0.5f;
    if (!holder || !icon) return;
    holder->setVisible(true);
    showPicture(icon, picture, kFadeSeconds);
    if (eng::ParticleSystem* sparkle = eng::ParticleSystemQuad::create(cross_art::sparkle)) {
        // Read after showPicture(), which sets the region: a full 114 x 114 icon puts the sparkle
        // at (57, 57).
        const eng::Size size = icon->getContentSize();
        sparkle->setPosition({size.width / 2, size.height / 2});
        icon->addChild(sparkle);
    }
}

}  // namespace cross_icon
