#include "director/Director.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/MainThreadQueue.h"
#include "core/Ref.h"
#include "director/GLView.h"
#include "director/Transition.h"
#include "input/EventDispatcher.h"
#include "scene/Scene.h"
#include "time/ActionManager.h"
#include "time/Scheduler.h"

namespace eng {

Director* Director::getInstance() {
    static Director* instance = new Director();  // never freed: nodes reach it from their destructors
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// --- scenes

void Director::leaveScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    scene->retain();
    Scene* replaced = stack_.back();
    stack_.back() = scene;
    // The running scene leaves when the change takes effect; one that never ran leaves now.
    if (replaced != running_) leaveScene(replaced, true);
    replaced->release();
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    stack_.push_back(scene);
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    Scene* popped = stack_.back();
    stack_.pop_back();
    if (popped != running_) leaveScene(popped, true);
    popped->release();
    if (stack_.empty()) {
        end();
        return;
    }
    next_ = stack_.back();
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    while (stack_.size() > 1) {
        Scene* popped = stack_.back();
        stack_.pop_back();
        if (popped != running_) leaveScene(popped, true);
        popped->release();
    }
    next_ = stack_.back();
}

void Director::end() {
    next_ = nullptr;
    cutShortTransition();
    if (running_) {
        leaveScene(running_, true);
    }
    for (Scene* scene : stack_) {
        if (scene != running_) leaveScene(scene, true);
        scene->release();
    }
    stack_.clear();
    if (running_) {
        running_->release();
        running_ = nullptr;
    }
}

// A change that takes effect while a transition runs first ends that transition: its outgoing
// scene leaves now and its incoming scene becomes the one being left. Left to run on its own
// schedule, it would finish after its scenes had already gone from the stack, and its incoming
// scene would never exit nor clean up while its actions and listeners kept running.
void Director::cutShortTransition() {
    auto* transition = dynamic_cast<TransitionScene*>(running_);
    if (transition && !transition->isFinished()) transition->cutShort();
}

void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    if (next == running_) return;
    cutShortTransition();
    if (next == running_) {  // the change goes back to the scene the transition was bringing
        next->onEnterTransitionDidFinish();
        return;
    }
    Scene* old = running_;
    bool oldStays = old && std::find(stack_.begin(), stack_.end(), old) != stack_.end();
    auto* transition = dynamic_cast<TransitionScene*>(next);
    next->retain();
    running_ = next;
    if (transition) {
        // The transition takes over the outgoing scene and leaves it when it ends.
        transition->setOutScene(old, !oldStays);
    } else if (old) {
        leaveScene(old, !oldStays);
    }
    if (!next->isRunning()) next->onEnter();
    if (!transition) next->onEnterTransitionDidFinish();
    if (old) old->release();
}

void Director::finishTransition(TransitionScene* transition, Scene* incoming) {
    auto it = std::find(stack_.begin(), stack_.end(), static_cast<Scene*>(transition));
    incoming->retain();
    if (it != stack_.end()) {
        *it = incoming;
        incoming->retain();
        transition->release();
    }
    if (running_ == transition) {
        running_ = incoming;
        // The scenes it carried have finished: the transition itself leaves quietly.
        if (transition->isRunning()) transition->Node::onExit();
        transition->Node::cleanup();
        transition->release();
    } else {
        incoming->release();
    }
}

// --- the loop

void Director::mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }

void Director::mainLoop(float dt) {
    if (!animating_) return;
    deltaTime_ = dt;
    PlatformClock::advance(dt);
    MainThreadQueue::drain();
    actionManager_->update(dt);
    scheduler_->update(dt);
    if (next_) setNextScene();
    ++totalFrames_;
    AutoreleasePool::drain();
}

// --- view

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size{960, 640}; }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size{960, 640}; }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::reset() {
    end();
    AutoreleasePool::drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->setEnabled(true);
    setOpenGLView(nullptr);
    animationInterval_ = 1.0 / 60;
    animating_ = true;
    displayStats_ = false;
    totalFrames_ = 0;
    deltaTime_ = 0;
}

}  // namespace eng
