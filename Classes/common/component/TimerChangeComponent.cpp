/*
 * A scheduled tick steps an index through sprites laid over the owner, fading the old one out and
 * the new one in, and a callback after each fade-in checks whether the last was reached. Then the
 * timer goes, and an owner that is itself a sprite takes over the last picture. A stop acts on
 * three things together: the scheduler entry, the speed of each fade and the owner's actions.
 * Pictures must be set before start, which does nothing without them.
 */
#include "common/component/TimerChangeComponent.h"

#include "common/Registration.h"
#include "eng.h"

REGISTER_CLASS(TimerChangeComponent);

TimerChangeComponent::~TimerChangeComponent() = default;

void TimerChangeComponent::placeFrame(eng::Sprite* frame) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    // With no owner yet the frame waits for onAdd, so files may be set before the component is
    // attached.
    if (!frame->getParent()) owner->addChild(frame, 1);
    frame->setPosition(owner->getContentSize().width / 2, owner->getContentSize().height / 2);
}

void TimerChangeComponent::setFrameFile(const std::vector<std::string>& files) {
    currentIndex_ = -1;
    frames_.clear();
    for (const std::string& file : files) {
        eng::Sprite* frame = eng::Sprite::create(file);
        if (!frame) continue;
        frame->setName(FRAME_NAME);
        frame->setOpacity(0);
        frames_.emplace_back(frame);
        placeFrame(frame);
    }
}

void TimerChangeComponent::onAdd() {
    ZRComponent::onAdd();
    for (auto& frame : frames_) placeFrame(frame.get());
}

void TimerChangeComponent::onResume() {
    ZRComponent::onResume();
    // Coming back into the scene must not undo a stop.
    if (stopped_) getScheduler()->pauseTarget(schedulerTarget());
}

void TimerChangeComponent::runOwn(eng::Node* node, eng::ActionInterval* action) {
    // Finished fades are dropped whenever a new one begins, which keeps the list from growing with
    // each picture.
    std::erase_if(ownActions_, [](const eng::RefPtr<eng::Speed>& speed) { return speed->isDone(); });
    // A fade begun while stopped gets speed 0 and stands still until start raises it to 1 through
    // the reference kept here.
    auto* speed = eng::Speed::create(action, stopped_ ? 0.0f : 1.0f);
    ownActions_.emplace_back(speed);
    node->runAction(speed);
}

void TimerChangeComponent::setOwnSpeed(float speed) {
    for (auto& action : ownActions_) action->setSpeed(speed);
}

void TimerChangeComponent::start() {
    // With 3 pictures, index 2 is the last, so start does nothing there; an empty list gives -1 >=
    // -1 and returns too.
    if (!isEnabled() || currentIndex_ >= static_cast<int>(frames_.size()) - 1) return;
    stopped_ = false;
    playSound();
    if (isSchedule(kTick)) {
        if (running_) getScheduler()->resumeTarget(schedulerTarget());
    } else {
        schedule([this](float dt) { tick(dt); }, delayPerUnit_, kTick);
    }
    setOwnSpeed(1);
    // A node outside the running scene keeps its actions paused until it enters.
    if (eng::Node* owner = getOwner(); owner && owner->isRunning())
        eng::Director::getInstance()->getActionManager()->resumeTarget(owner);
}

void TimerChangeComponent::stop() {
    pauseSound();
    stopped_ = true;
    if (isSchedule(kTick)) getScheduler()->pauseTarget(schedulerTarget());
    setOwnSpeed(0);
    if (eng::Node* owner = getOwner()) eng::Director::getInstance()->getActionManager()->pauseTarget(owner);
}

void TimerChangeComponent::tick(float elapsed) {
    eng::Node* owner = getOwner();
    // A tick while the last picture still fades in (a period under the fade) has nothing to show.
    if (currentIndex_ >= static_cast<int>(frames_.size()) - 1) return;
    // The frames are children of the owner, so its own fade to 0 below would hide them if opacity
    // cascaded.
    if (owner) owner->setCascadeOpacityEnabled(false);
    int previous = currentIndex_;
    currentIndex_ = previous + 1;
    auto fadeIn = [this] {
        return eng::Sequence::create(eng::FadeTo::create(FADE_TIME, 255),
                                     eng::CallFunc::create([this] { endCheck(); }));
    };
    eng::Sprite* current = frames_[static_cast<size_t>(currentIndex_)].get();
    if (currentIndex_ == 0) {
        if (owner) {
            std::vector<eng::RefPtr<eng::Node>> children(owner->getChildren().begin(), owner->getChildren().end());
            for (auto& child : children)
                if (child->getName() != FRAME_NAME) runOwn(child.get(), eng::FadeTo::create(FADE_TIME, 0));
            runOwn(owner, eng::FadeTo::create(FADE_TIME, 0));
        }
    } else {
        runOwn(frames_[static_cast<size_t>(previous)].get(), eng::FadeTo::create(FADE_TIME, 0));
    }
    // The new picture starts partly visible, so its fade covers only 100 to 255.
    current->setOpacity(100);
    runOwn(current, fadeIn());
    // Listeners hear the new index as the fade begins, not when it is complete.
    dispatcherEventWithData(FrameChange, currentIndex_);
}

void TimerChangeComponent::endCheck() {
    // With 3 pictures, the fade-ins of index 0 and 1 return here and only that of index 2 goes on.
    if (frames_.empty() || currentIndex_ != static_cast<int>(frames_.size()) - 1) return;
    KeepAlive keep(this);
    eng::Node* owner = getOwner();
    // The owner's fade to 0 may still be running when periods are short, and would work against
    // the opacity of 255 set below.
    if (owner) owner->stopAllActions();
    unSchedule(kTick);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(owner)) {
        sprite->setSpriteFrame(frames_.back()->getSpriteFrame());
        for (auto& frame : frames_) frame->removeFromParent();
        // With the list empty, start returns at once until setFrameFile supplies new pictures.
        frames_.clear();
    }
    if (owner) owner->setOpacity(255);
    stopSound();
    dispatcherEvent(FrameChangeeEnd);
}
