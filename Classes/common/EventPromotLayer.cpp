/*
 * Each layer runs a repeating timer that touches restart, and a shared list of callback addresses
 * decides which layer may act: only the last entry fires. A newer layer thus silences older ones
 * until it leaves the scene or is destroyed. Leaving also unregisters, so a layer that returns
 * needs setCallbakc again.
 */
#include "common/EventPromotLayer.h"

#include <algorithm>

std::vector<const std::function<void()>*> EventPromotLayer::callBacks;

namespace {
// The callbacks belong to idle layers of the scenes that were running.
const eng::RelaunchReset resetIdleLayers("EventPromotLayer", [] { EventPromotLayer::callBacks.clear(); });
}  // namespace

bool EventPromotLayer::init() {
    if (!EventLayer::init()) return false;
    setOpacity(0);
    period_ = DEFAULT_PERIOD;
    return true;
}

EventPromotLayer::~EventPromotLayer() { unregister(); }

void EventPromotLayer::setTime(float seconds) {
    // Takes effect at the next restart of the timer, not on one already running.
    if (seconds > 0) period_ = seconds;
}

void EventPromotLayer::setCallbakc(std::function<void()> callback) {
    callback_ = std::move(callback);
    if (std::find(callBacks.begin(), callBacks.end(), &callback_) == callBacks.end()) callBacks.push_back(&callback_);
}

void EventPromotLayer::unregister() {
    callBacks.erase(std::remove(callBacks.begin(), callBacks.end(), &callback_), callBacks.end());
}

void EventPromotLayer::onEnterTransitionDidFinish() {
    EventLayer::onEnterTransitionDidFinish();
    setSwallowTouche(false);
    restartIdle();
}

void EventPromotLayer::onExitTransitionDidStart() {
    unschedule(IDLE_KEY);
    unregister();
    EventLayer::onExitTransitionDidStart();
}

void EventPromotLayer::restartIdle() {
    unschedule(IDLE_KEY);
    schedule([this](float dt) { idle(dt); }, period_, IDLE_KEY);
}

void EventPromotLayer::idle(float) {
    if (callBacks.empty() || !callback_ || callBacks.back() != &callback_) return;
    // The callback may remove this layer or replace callback_, so both are held until it returns.
    eng::RefPtr<EventPromotLayer> self(this);
    std::function<void()> callback = callback_;
    callback();
}

bool EventPromotLayer::touchBegine(eng::Touch*, eng::Event*) {
    restartIdle();
    // Claiming the touch brings its end or cancel too, so the idle period counts from the lift.
    return true;
}

void EventPromotLayer::touchEnd(eng::Touch*, eng::Event*) { restartIdle(); }

void EventPromotLayer::touchCancle(eng::Touch*, eng::Event*) { restartIdle(); }
