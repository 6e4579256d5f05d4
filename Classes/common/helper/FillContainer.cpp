/*
 * Builds a clipped copy of a level picture and supplies the moves that fill or empty it. build has
 * to succeed first, since rise and sink work on the sprites it stores and return null without
 * them.
 */
#include "common/helper/FillContainer.h"

#include "eng.h"

FillContainer FillContainer::build(eng::Node* container, eng::Node* level) {
    // The cast gives null for a null level as well, so a missing node and one that is not a sprite
    // take the same exit.
    auto* picture = dynamic_cast<eng::Sprite*>(level);
    if (!container || !picture || !picture->getTexture()) {
        eng::log("FillContainer: no %s to fill", !container ? "container" : "level picture");
        return {};
    }
    picture->setVisible(false);
    FillContainer fill;
    fill.stencil = eng::Sprite::createWithTexture(picture->getTexture());
    fill.content = eng::Sprite::createWithTexture(picture->getTexture());
    fill.clip = eng::ClippingNode::create();
    if (!fill.stencil || !fill.content || !fill.clip) return {};
    fill.stencil->setPosition(picture->getPosition());
    fill.content->setPosition(picture->getPosition());
    fill.clip->setName(clipName);
    fill.clip->setAlphaThreshold(alphaThreshold);
    fill.clip->setStencil(fill.stencil);
    fill.clip->addChild(fill.content, contentZOrder);
    container->addChild(fill.clip, clipZOrder);
    return fill;
}

float FillContainer::height() const { return content ? content->getContentSize().height : 0; }

eng::ActionInterval* FillContainer::rise(float seconds) const {
    if (!stencil) return nullptr;
    // The stencil drops when this is called, not when the action runs, so call it once per fill.
    // At y = 50 with a height of 200 it jumps to -150 and the move brings it back to 50.
    stencil->setPosition(stencil->getPosition() - eng::Vec2(0, height()));
    return eng::MoveBy::create(seconds, {0, height()});
}

eng::ActionInterval* FillContainer::sink(float seconds, float share) const {
    if (!content) return nullptr;
    // The move is relative, so successive calls add up: a share of 0.25 of a height of 200 lowers
    // the content by 50 each time.
    return eng::MoveBy::create(seconds, {0, -height() * share});
}
