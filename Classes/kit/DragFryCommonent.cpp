/*
 * Runs food through frying, driven by touch events from its drag component and by a per-frame
 * timer. A touch end locks the drag and starts the timer; fryUpdate shows the stage pictures in
 * turn and, at the last unburnt one, sets done_ and unlocks the drag. From then on a move pauses
 * the frying, a cancel resumes it and a touch end finishes it. Food left for the full time burns
 * and its drag is locked. elapsed_ and stage_ outlive a pause, so frying goes on where it stopped.
 */
#include "kit/DragFryCommonent.h"

#include <algorithm>
#include <cmath>

#include "common/Registration.h"

REGISTER_CLASS(DragFryCommonent);

namespace {
constexpr float kBubbleFrameSeconds = 0.15f;
constexpr int kBubbleZOrder = -10;
}  // namespace

bool DragFryCommonent::init() {
    if (!ZRComponent::init()) return false;
    drag_.reset(eng::create<TouchMoveComponent>());
    if (!drag_) return false;
    drag_->setMoveType(0);
    for (const std::string& key : {ComponentTouchEnd, ComponentTouchCancle, ComponentTouchMove})
        drag_->addListners(key, [this](ZRComponent* c, OperateListner* l) { touchOperate(c, l); });
    addComponent(drag_.get());
    return true;
}

void DragFryCommonent::onAdd() {
    ZRComponent::onAdd();
    eng::Node* owner = getOwner();
    // The owner itself is the picture before stage 0 and gets faded to 0; with cascading opacity
    // its children, the stage pictures, would vanish with it.
    owner->setCascadeOpacityEnabled(false);
    if (fryLimit_) drag_->setTarget(fryLimit_.get());
    const eng::Size size = owner->getContentSize();
    // Later pictures lie one z-order lower, so a new one can show at full opacity behind the one
    // that fades out in front of it.
    int z = 0;
    for (const auto& sprite : frySprites_) {
        if (!sprite->getParent()) {
            sprite->setPosition(size.width / 2, size.height / 2);
            owner->addChild(sprite.get(), z);
        }
        --z;
    }
    if (bar_ && !bar_->getParent()) owner->addChild(bar_.get(), BAR_Z_ORDER);
}

void DragFryCommonent::onRemove() {
    unSchedule(kFryKey);
    ZRComponent::onRemove();
}

void DragFryCommonent::setFryLimit(ZRPolygon* limit) {
    fryLimit_.reset(limit);
    // Before the component has an owner the limit is just kept; onAdd hands it to the drag.
    if (getOwner() && limit) drag_->setTarget(limit);
}

void DragFryCommonent::setFryPath(const std::vector<std::string>& files) {
    for (const auto& sprite : frySprites_) sprite->removeFromParent();
    frySprites_.clear();
    eng::Node* owner = getOwner();
    for (size_t i = 0; i < files.size(); ++i) {
        eng::Sprite* sprite = eng::Sprite::create(files[i]);
        if (!sprite) continue;
        sprite->setOpacity(0);
        frySprites_.emplace_back(sprite);
        if (owner) {
            const eng::Size size = owner->getContentSize();
            sprite->setPosition(size.width / 2, size.height / 2);
            owner->addChild(sprite, -static_cast<int>(i + 1));
        }
    }
}

void DragFryCommonent::setLoadingBar(eng::ui::LoadingBar* bar) {
    // bar_ takes its reference first, so removing the bar from its old parent can't free it.
    bar_.reset(bar);
    if (!bar) return;
    bar->setVisible(false);
    bar->removeFromParent();
    if (getOwner()) getOwner()->addChild(bar, BAR_Z_ORDER);
}

void DragFryCommonent::touchOperate(ZRComponent*, OperateListner* listener) {
    KeepAlive keep(this);
    const std::string& key = listener->getKey();
    if (key == ComponentTouchEnd) {
        drag_->setEnabled(false);
        if (!done_) {
            if (getOwner()) drag_->setOrnagnalPos(getOwner()->getPosition());
            startFry();
        } else {
            stopSound();
            dispatcherEvent(FryOperateEnd);
        }
    } else if (key == ComponentTouchMove) {
        // One drag can bring many moves; stopFry returns at once after the first, as the timer is
        // off by then, so the pause event goes out once.
        if (done_) stopFry();
    } else if (key == ComponentTouchCancle) {
        if (done_) startFry();
    }
}

void DragFryCommonent::startFry() {
    eng::Node* owner = getOwner();
    if (frying() || !owner || burnt_) return;
    // The last picture is the burnt one, so two is the least: with one, fryUpdate would divide
    // DONE_SHARE by 0.
    if (frySprites_.size() < 2) {
        eng::log("DragFryCommonent: frying needs two stage pictures or more, it has %zu", frySprites_.size());
        return;
    }
    playSound();
    schedule([this](float dt) { fryUpdate(dt); }, 0, kFryKey);
    if (!bubbleFiles_.empty()) {
        if (!bubble_) {
            bubble_ = eng::Sprite::create(bubbleFiles_.front());
            if (bubble_) {
                std::vector<eng::Animation::Frame> frames;
                for (const std::string& file : bubbleFiles_) {
                    // This sprite serves to load the file; the reference held by the callback
                    // keeps the frame alive after the sprite is gone.
                    eng::Sprite* picture = eng::Sprite::create(file);
                    if (!picture) continue;
                    eng::RefPtr<eng::SpriteFrame> frame(picture->getSpriteFrame());
                    frames.push_back([frame](eng::Node* node) {
                        if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setSpriteFrame(frame.get());
                    });
                }
                const eng::Size size = owner->getContentSize();
                bubble_->setPosition(size.width / 2, size.height / 2);
                owner->addChild(bubble_, kBubbleZOrder);
                bubble_->runAction(eng::RepeatForever::create(
                    eng::Animate::create(eng::Animation::create(frames, kBubbleFrameSeconds))));
            }
        }
        if (bubble_) {
            bubble_->setVisible(true);
            bubble_->resume();
        }
    }
    if (bar_) bar_->setVisible(true);
    dispatcherEvent(FryOperateStart);
}

void DragFryCommonent::stopFry() {
    if (!frying()) return;
    pauseSound();
    unSchedule(kFryKey);
    if (bubble_) {
        bubble_->pause();
        bubble_->setVisible(false);
    }
    if (bar_) bar_->setVisible(false);
    dispatcherEvent(FryOperatePause);
}

void DragFryCommonent::fadePrevious(int stage, eng::FiniteTimeAction* then) {
    eng::Node* previous = stage == 0 ? getOwner() : frySprites_[static_cast<size_t>(stage - 1)].get();
    if (!previous) return;
    eng::FiniteTimeAction* fade = eng::FadeTo::create(FADE_SECONDS, 0);
    previous->runAction(then ? static_cast<eng::Action*>(eng::Sequence::create(fade, then)) : fade);
}

void DragFryCommonent::fryUpdate(float dt) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    // A listener called below may let go of the component; this keeps it alive until the method
    // ends.
    KeepAlive keep(this);
    elapsed_ += dt;
    const float p = std::min(1.0f, elapsed_ / fryTime_);
    if (bar_) bar_->setPercent(p * 100);
    dispatcherEventWithData(fryOperateing, p);
    const int last = static_cast<int>(frySprites_.size()) - 1;
    // With four pictures last is 3 and a stage takes 0.75 / 3 = 0.25 of the time. In 7 s, picture
    // 0 shows at the first frame, picture 1 at 1.75 s and picture 2 at 3.5 s, which is also when
    // the food is done. Between 5.25 s and 7 s neither branch runs; just the bar and the progress
    // event go on.
    if (p <= DONE_SHARE) {
        // The burnt picture waits for the end of the fry time, even at exactly the done share.
        const int due = std::min(last - 1, static_cast<int>(p / (DONE_SHARE / last)));
        if (stage_ != due && stage_ < last) {
            ++stage_;
            frySprites_[static_cast<size_t>(stage_)]->setOpacity(255);
            owner->setCascadeOpacityEnabled(false);
            fadePrevious(stage_, nullptr);
            if (stage_ == last - 1) {
                done_ = true;
                if (endLimit_) drag_->setTarget(endLimit_.get());
                // The timer keeps running, so food not lifted now goes on to burn.
                drag_->setEnabled(true);
                dispatcherEvent(fryOperateOk);
            }
        }
    } else if (p >= 1) {
        // However many frames the timer skipped, the burnt picture is the last one.
        stage_ = last;
        burnt_ = true;
        frySprites_[static_cast<size_t>(stage_)]->setOpacity(255);
        drag_->setEnabled(false);
        // stopFry sends FryOperatePause, so listeners get that first and fryOperateFailed 0.4 s
        // later, when the fade ends.
        stopFry();
        // KeepAlive ends with this call, but the fade's callback runs later and needs the
        // component, so it holds its own reference.
        eng::RefPtr<DragFryCommonent> self(this);
        fadePrevious(stage_, eng::CallFunc::create([self] {
                         self->stopSound();
                         self->dispatcherEvent(fryOperateFailed);
                     }));
    }
}
