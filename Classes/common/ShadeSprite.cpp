/*
 * Slides a mask sprite under a clipping node so that a picture is gradually shown or cut away.
 * resumAction sets running_ and starts a tagged move, pasuAction adds paused_, and endAction,
 * reached from the move's last step or called early, sets stopped_. That flag blocks another start
 * until resetScrSprite clears it. The end and the speed are read when the move starts, so a change
 * during a run does not bend it.
 */
#include "common/ShadeSprite.h"

namespace QTP {

ShadeSprite* ShadeSprite::create(const std::string& picture, const std::string& mask, const eng::Vec2& start,
                                 const eng::Vec2& end, shde_action_type type, float speed) {
    eng::Sprite* source = eng::Sprite::create(picture);
    eng::Sprite* maskSprite = eng::Sprite::create(mask);
    if (!source || !maskSprite) {
        eng::log("ShadeSprite: no picture \"%s\" or mask \"%s\"", picture.c_str(), mask.c_str());
        return nullptr;
    }
    ShadeSprite* shade = create(source, maskSprite, type);
    if (!shade) return nullptr;
    shade->setStart(start);
    shade->end_ = end;
    shade->speed_ = speed;
    return shade;
}

ShadeSprite* ShadeSprite::create(eng::Sprite* source, eng::Sprite* mask, shde_action_type type) {
    if (!source || !mask) {
        eng::log("ShadeSprite: a shade needs a picture and a mask");
        return nullptr;
    }
    return eng::create<ShadeSprite>(source, mask, type);
}

bool ShadeSprite::init(eng::Sprite* source, eng::Sprite* mask, shde_action_type type) {
    type_ = type;
    clip_ = eng::ClippingNode::create(mask);
    if (!clip_) return false;
    clip_->setAlphaThreshold(CLIP_ALPHA);
    // Inverted, the clip draws the picture only outside the mask.
    clip_->setInverted(type == kShadeHide);
    addChild(clip_);
    mask_ = mask;
    // Needs clip_ to exist, because the picture becomes its child.
    setNewSrc(source);
    start_ = end_ = mask->getPosition();
    return true;
}

void ShadeSprite::setStart(const eng::Vec2& start) {
    start_ = start;
    if (!running_) mask_->setPosition(start);
}

// Keeps the direction and replaces the length: from (0, 0) to (3, 4) the length is 5 and the
// direction (0.6, 0.8), so a distance of 10 puts the end at (6, 8). Equal start and end give no
// direction, and dividing by their length would be a division by zero, hence the fixed one.
void ShadeSprite::setDistance(float distance) {
    eng::Vec2 way = end_ - start_;
    const float length = way.length();
    way = length > 0 ? way * (1.0f / length) : eng::Vec2{1, 0};
    end_ = start_ + way * distance;
}

void ShadeSprite::setNewSrc(eng::Sprite* source) {
    if (!source || source == source_) return;
    if (source_) clip_->removeChild(source_);
    source_ = source;
    source->removeFromParent();
    clip_->addChild(source);
}

void ShadeSprite::pasuAction() {
    if (!running_ || paused_) return;
    paused_ = true;
    mask_->pause();
}

void ShadeSprite::resumAction() {
    if (stopped_) return;
    if (running_) {
        if (paused_) {
            paused_ = false;
            mask_->resume();
        }
        return;
    }
    if (speed_ <= 0) {
        eng::log("ShadeSprite: a speed of %g moves no mask", speed_);
        return;
    }
    running_ = true;
    paused_ = false;
    mask_->stopActionByTag(ACTION_TAG);
    // Timed from where the mask is now: 300 points left at speed 100 take 3 seconds.
    const float seconds = (end_ - mask_->getPosition()).length() / speed_;
    eng::Action* move =
        eng::Sequence::create(eng::MoveTo::create(seconds, end_), eng::CallFunc::create([this] { endAction(); }));
    move->setTag(ACTION_TAG);
    mask_->runAction(move);
}

void ShadeSprite::endAction() {
    mask_->stopActionByTag(ACTION_TAG);
    // The pause froze the whole mask node, so without this a later move would stay frozen too.
    if (paused_) mask_->resume();
    running_ = paused_ = false;
    stopped_ = true;
    eng::RefPtr<ShadeSprite> self(this);
    // The callback runs from a copy, so it may set another one, and self keeps the shade alive if
    // it drops the last reference.
    if (auto callback = endCallback_) callback(this);
}

void ShadeSprite::resetScrSprite() {
    mask_->stopActionByTag(ACTION_TAG);
    if (paused_) mask_->resume();
    running_ = paused_ = stopped_ = false;
    mask_->setPosition(start_);
}

}  // namespace QTP
