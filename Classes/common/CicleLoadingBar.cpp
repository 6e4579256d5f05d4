/*
 * Builds the bar from two sprites with a common centre and turns only the mask, either at once by
 * a percent or over time by an action. Both ways read the two angles when they are called, so set
 * these first.
 */
#include "common/CicleLoadingBar.h"

#include <algorithm>
#include <cmath>

CicleLoadingBar* CicleLoadingBar::create(const std::string& picture, const std::string& mask) {
    eng::Sprite* source = eng::Sprite::create(picture);
    eng::Sprite* maskSprite = eng::Sprite::create(mask.empty() ? picture : mask);
    if (!source || !maskSprite) {
        eng::log("CicleLoadingBar: no picture \"%s\" or mask \"%s\"", picture.c_str(), mask.c_str());
        return nullptr;
    }
    CicleLoadingBar* bar = eng::create<CicleLoadingBar>(source, maskSprite, QTP::kShadeShow);
    if (!bar) return nullptr;
    const eng::Size size = source->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    bar->setContentSize(size);
    source->setPosition(centre);
    maskSprite->setPosition(centre);
    bar->start_ = bar->end_ = centre;
    return bar;
}

void CicleLoadingBar::setStartRote(float degrees) {
    startRote_ = degrees;
    mask_->setRotation(degrees);
}

// From -90 to 90 degrees, 25 percent gives -45.
void CicleLoadingBar::setPercent(float percent) {
    percent = std::clamp(percent, 0.0f, 100.0f);
    mask_->setRotation(startRote_ + percent / 100 * (endRote_ - startRote_));
}

// A turn that is running, paused or ended is left to the base class; only a fresh one is built
// here.
void CicleLoadingBar::resumAction() {
    if (running_ || stopped_) {
        QTP::ShadeSprite::resumAction();  // carries on a paused turn; nothing once ended
        return;
    }
    if (speed_ <= 0) {
        eng::log("CicleLoadingBar: a speed of %g turns nothing", speed_);
        return;
    }
    mask_->stopActionByTag(ACTION_TAG);
    running_ = true;
    paused_ = false;
    // The time covers only the angle still left: from 90 to 180 degrees at a speed of 45 it is 2
    // seconds.
    const float seconds = std::fabs(endRote_ - mask_->getRotation()) / speed_;
    eng::Action* turn =
        eng::Sequence::create(eng::RotateTo::create(seconds, endRote_), eng::CallFunc::create([this] { endAction(); }));
    turn->setTag(ACTION_TAG);
    mask_->runAction(turn);
}
