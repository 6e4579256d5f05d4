/*
 * Runs the change between two scenes as a scene of its own that holds a reference to both.
 * Entering it mutes the event dispatcher, enters the incoming scene and schedules a timer that
 * ends in finish(). cutShort() can bring finish() forward; either way its work is done once, and
 * finished_ then keeps onExit() and cleanup() from touching the two scenes again.
 */
#include "director/Transition.h"

#include <algorithm>

#include "director/Director.h"
#include "input/EventDispatcher.h"

namespace eng {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    inScene_ = incoming;
    inScene_->retain();
    return true;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

// A zero duration counts as complete instead of being divided by, so visit() shows the incoming
// scene at once.
float TransitionScene::getProgress() const { return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f; }

void TransitionScene::setOutScene(Scene* outgoing, bool cleanupOutgoing) {
    // Retained before the old one is released, so passing the scene already held cannot destroy
    // it.
    if (outgoing) outgoing->retain();
    if (outScene_) outScene_->release();
    outScene_ = outgoing;
    cleanupOutgoing_ = cleanupOutgoing;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // No touch or key reaches either scene while the change runs.
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (!inScene_->isRunning()) inScene_->onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
    // finish() unschedules by this same key. Even a zero duration ends at the first timer call,
    // not inside onEnter().
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            if (elapsed_ >= duration_ - 1e-4f) finish();  // float frame sums fall just short
        },
        "transition");
}

void TransitionScene::finish(bool ranItsCourse) {
    if (finished_) return;
    // Set before any scene or the director is called, so a call that leads back here returns at
    // once.
    finished_ = true;
    unschedule("transition");
    // Keeps this transition alive to the end of the function, even if the director lets go of it
    // in finishTransition().
    RefPtr<TransitionScene> self(this);
    if (outScene_) {
        if (outScene_->isRunning()) outScene_->onExit();
        if (cleanupOutgoing_) outScene_->cleanup();
    }
    // Events are back on before the incoming scene hears that its transition finished.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (ranItsCourse) inScene_->onEnterTransitionDidFinish();
    Director::getInstance()->finishTransition(this, inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Left unfinished without the director cutting it short: both scenes leave with it.
    if (!finished_) {
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
        if (outScene_ && outScene_->isRunning()) outScene_->onExit();
        if (inScene_->isRunning()) inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        if (outScene_ && cleanupOutgoing_) outScene_->cleanup();
        inScene_->cleanup();
    }
}

void TransitionScene::visit(RenderContext& context, const AffineTransform& parentTransform) {
    // First half shows the outgoing scene, second half the incoming one.
    if (outScene_ && getProgress() < 0.5f)
        outScene_->visit(context, parentTransform);
    else
        inScene_->visit(context, parentTransform);
    Scene::visit(context, parentTransform);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return eng::create<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return initWithDuration(duration, scene);
}

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    return eng::create<TransitionPageTurn>(duration, scene, backwards);
}

bool TransitionPageTurn::init(float duration, Scene* scene, bool backwards) {
    backwards_ = backwards;
    return initWithDuration(duration, scene);
}

}  // namespace eng
