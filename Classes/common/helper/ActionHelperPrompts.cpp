// The compositions handed back for the caller to run, and the picture swaps.
#include "common/helper/ActionHelper.h"
#include "eng.h"

// The moves are relative and cancel out: with s = 5 the offset goes to -5, 5, -5 and back to 0 on
// both axes. The middle legs cover twice the distance in twice the time, which keeps the speed
// even; the whole shake lasts 6 * t.
eng::ActionInterval* ActionHelper::createShakeAction(float s, float t) {
    return eng::Sequence::create(eng::MoveBy::create(t, {-s, -s}), eng::MoveBy::create(2 * t, {2 * s, 2 * s}),
                                 eng::MoveBy::create(2 * t, {-2 * s, -2 * s}), eng::MoveBy::create(t, {s, s}));
}

// Unlike the shake, the angles are absolute, so the node ends upright whatever its rotation was
// before. One swing takes 4 * t and two are played, 8 * t in all.
eng::ActionInterval* ActionHelper::createRoteAction(float angle, float t) {
    return eng::Repeat::create(eng::Sequence::create(eng::RotateTo::create(t, angle),
                                                     eng::RotateTo::create(2 * t, -angle), eng::RotateTo::create(t, 0)),
                               2);
}

// Endless, so it has to be run by itself and not as a step of a sequence. A cycle is 0.4 seconds
// of wiggling and 2 seconds of rest.
eng::ActionInterval* ActionHelper::createRotePrompt() {
    auto* wiggle =
        eng::Repeat::create(eng::Sequence::create(eng::RotateTo::create(0.05f, 10), eng::RotateTo::create(0.1f, -10),
                                                  eng::RotateTo::create(0.05f, 0)),
                            2);
    return eng::RepeatForever::create(eng::Sequence::create(wiggle, eng::DelayTime::create(2.0f)));
}

// Finite, unlike the other prompts: two nudges of 0.5 seconds, each undone by its opposite move.
// runMoveHideAction2 relies on this to reach its hide step.
eng::ActionInterval* ActionHelper::createMovePrompt() {
    return eng::Repeat::create(
        eng::Sequence::create(eng::MoveBy::create(0.25f, {-7, -7}), eng::MoveBy::create(0.25f, {7, 7})), 2);
}

// The moves are relative to wherever the node stands. Stopping the action in mid-cycle leaves the
// node up to 10 above its place, so restore the position when that matters.
eng::ActionInterval* ActionHelper::createUpDownPrompt() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(0.35f, {0, 10}), eng::MoveBy::create(0.35f, {0, -10})));
}

// The scales are absolute, so a node with a scale of its own loses it and swings between 0.9 and
// 1.1.
eng::ActionInterval* ActionHelper::createScaleAction() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.1f), eng::ScaleTo::create(0.8f, 0.9f)));
}

// The x scale passes through 0 on its way to -1 and back, so the node seems to turn over and
// return. Each 0.4 second half matches one of the two jumps, and the node finishes at scale 1.
eng::ActionInterval* ActionHelper::createJumpScale() {
    return eng::Spawn::create(
        eng::JumpBy::create(0.8f, {0, 0}, 20, 2),
        eng::Sequence::create(eng::ScaleTo::create(0.4f, -1, 1), eng::ScaleTo::create(0.4f, 1, 1)));
}

// The wait comes first, so the node stays still for 2 seconds before its first jump.
eng::ActionInterval* ActionHelper::createJumpForever() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2.0f), eng::JumpBy::create(0.8f, {0, 0}, 20, 2)));
}

eng::ActionInterval* ActionHelper::createRollScaleAction() {
    return eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.08f, 0.9f),
                                                            eng::ScaleTo::create(0.2f, 0.9f, 1.08f),
                                                            eng::ScaleTo::create(0.2f, 1, 1)));
}

// A damped squash: height dips to 0.9, 0.96 and 0.99 while width dips in between to 0.92, 0.98 and
// 0.99, each step shorter than the last, 0.58 seconds in all. The values are absolute and suit a
// button whose normal scale is 1.
eng::ActionInterval* ActionHelper::getScaleBtnAction() {
    return eng::Sequence::create(eng::ScaleTo::create(0.13f, 1.0f, 0.9f), eng::ScaleTo::create(0.11f, 0.92f, 1.0f),
                                 eng::ScaleTo::create(0.10f, 1.0f, 0.96f), eng::ScaleTo::create(0.09f, 0.98f, 1.0f),
                                 eng::ScaleTo::create(0.08f, 1.0f, 0.99f), eng::ScaleTo::create(0.07f, 0.99f, 1.0f));
}

void ActionHelper::showScaleArrow(eng::Node* node) {
    // The scale is read before the action starts because it is the small end of the pulse; the
    // arrow goes to full size and back to this.
    float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.6f, 1, 1), eng::ScaleTo::create(0.6f, sx, sy))));
    node->setVisible(true);
}

void ActionHelper::changeBouce(eng::Sprite* oldSprite, eng::Sprite* newSprite) {
    oldSprite->stopAllActions();
    // Kept hidden until the entrance has been set up, so the new sprite does not flash at its
    // previous position.
    newSprite->setVisible(false);
    if (eng::Node* parent = oldSprite->getParent()) parent->addChild(newSprite, newSprite->getLocalZOrder());
    // The callback runs after the entrance, so this reference keeps the old sprite alive until its
    // texture has been read and it has been detached.
    eng::RefPtr<eng::Sprite> old(oldSprite);
    showBouce(
        newSprite, oldSprite->getPosition(), kShowFromTop,
        [old] {
            eng::TextureCache::getInstance()->removeTexture(old->getTexture());
            old->removeFromParent();
        },
        1.0f);
    newSprite->setVisible(true);
}

void ActionHelper::changeFade(eng::Sprite* sprite, eng::Sprite* newLook) {
    if (!sprite || !newLook) return;
    if (sprite->isFrameDisplayed(newLook->getSpriteFrame())) return;
    // newLook is detached from its parent below and both sprites are used again when the fade
    // ends, so references are held until then.
    eng::RefPtr<eng::Sprite> a(sprite), b(newLook);
    eng::Vec2 centre(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
    // With cascading off, the sprite's own picture vanishes at opacity 0 while its children still
    // draw at their own opacity. The two looks added below can therefore cross-fade inside it.
    sprite->setCascadeOpacityEnabled(false);
    sprite->setOpacity(0);
    sprite->stopAllActions();
    sprite->removeAllChildren();

    // A copy of the current picture stands in for the now transparent sprite and is the part that
    // fades out.
    eng::Sprite* oldLook = eng::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    oldLook->setPosition(centre);
    oldLook->setCascadeOpacityEnabled(false);
    sprite->addChild(oldLook);

    newLook->removeFromParent();
    newLook->setOpacity(0);
    newLook->setPosition(centre);
    newLook->setCascadeOpacityEnabled(false);
    sprite->addChild(newLook);

    oldLook->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::CallFunc::create([a, b] {
                                                 // When both looks share one texture, such as an
                                                 // atlas, it has to stay in the cache because the new
                                                 // frame still uses it.
                                                 if (a->getTexture() != b->getTexture())
                                                     eng::TextureCache::getInstance()->removeTexture(a->getTexture());
                                                 // The sprite takes over the new frame before the
                                                 // temporary children go and its opacity returns, so
                                                 // the picture does not change visibly at the end of
                                                 // the fade.
                                                 a->setSpriteFrame(b->getSpriteFrame());
                                                 a->removeAllChildren();
                                                 a->setOpacity(255);
                                             })));
    newLook->runAction(eng::FadeIn::create(0.5f));
}
