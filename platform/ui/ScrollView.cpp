/*
 * Scrolls content by moving one inner container inside a clipped view; children added to the view
 * land in that container. Touches arrive from the view's own handlers or from a descendant through
 * interceptTouchEvent, and both feed the same press, move and release steps. Release turns the
 * last moves into a fling, or brings the content back within bounds. Flings, bounces and timed
 * scrolls share one scheduled animation, so starting one replaces the one in progress. Its steps,
 * like jumps and drags, go through setInnerContainerPosition, which also tells the listener.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/Clock.h"
#include "input/Touch.h"

namespace eng::ui {
namespace {
constexpr char kAutoScrollKey[] = "ui.ScrollView.autoScroll";
constexpr float kInertiaWindow = 0.1f;  // seconds of moves that set the fling speed
constexpr float kDeceleration = 2000;   // points per second per second
constexpr float kMaxInertiaSeconds = 0.8f;
constexpr float kMinInertiaSpeed = 30;  // points per second
constexpr float kBounceBackSeconds = 0.3f;
}  // namespace

ScrollView* ScrollView::create() { return eng::create<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    innerContainer_ = Layout::create();
    if (!innerContainer_) return false;
    innerContainer_->setContentSize(contentSize_);
    Layout::addChild(innerContainer_, 1, std::string());
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// --- children

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->getParent()) return;
    child->setTag(tag);
    addChild(child, localZOrder, child->getName());
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == innerContainer_)
        Layout::addChild(child, localZOrder, name);
    else
        innerContainer_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == innerContainer_)
        innerContainer_->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

// Empties the container but leaves the container itself in place, as the other methods depend on
// it.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { innerContainer_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::removeChildByName(const std::string& name, bool cleanup) {
    innerContainer_->removeChildByName(name, cleanup);
}

void ScrollView::removeChildByTag(int tag, bool cleanup) { innerContainer_->removeChildByTag(tag, cleanup); }

// --- geometry

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The size can be set before init has made the container. Reapplying the container's own size
    // grows it to fill a larger view and clamps its position.
    if (innerContainer_) setInnerContainerSize(innerContainer_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size old = innerContainer_->getContentSize();
    const Size grown{std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height)};
    // Keep what was at the view's top at the top.
    Vec2 position = innerContainer_->getPosition();
    // For a 100-high view over a 300-high container at y -150 this is 50: the view starts 50 below
    // the content's top. Growing to 500 gives y = 100 - 500 + 50 = -350, still 50 below the top.
    const float aboveTop = position.y + old.height - contentSize_.height;
    innerContainer_->setContentSize(grown);
    position.y = contentSize_.height - grown.height + aboveTop;
    innerContainer_->setPosition(clampToBounds(position));
}

const Size& ScrollView::getInnerContainerSize() const { return innerContainer_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    innerContainer_->setPosition(position);
    notify(EventType::SCROLLING);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return innerContainer_->getPosition(); }

// A 100-high view over a 300-high container gives -200. The cap at 0 keeps the low bound from
// passing the high one, which std::clamp requires.
Vec2 ScrollView::minPosition() const {
    const Size inner = innerContainer_->getContentSize();
    return {std::min(0.0f, contentSize_.width - inner.width), std::min(0.0f, contentSize_.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(Vec2 position) const {
    const Vec2 low = minPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

void ScrollView::moveInnerContainer(Vec2 delta) {
    if (direction_ == Direction::VERTICAL) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL) delta.y = 0;
    if (direction_ == Direction::NONE) return;
    Vec2 position = innerContainer_->getPosition() + delta;
    // A bouncing view may be pulled past its ends; it springs back when the finger lifts.
    if (!bounceEnabled_) position = clampToBounds(position);
    setInnerContainerPosition(position);
}

// --- jumps and scrolls

void ScrollView::jumpToTop() { setInnerContainerPosition({getInnerContainerPosition().x, minPosition().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({minPosition().x, getInnerContainerPosition().y}); }

void ScrollView::jumpToPercentVertical(float percent) {
    // Percent runs down from the top, where y is lowest: with a minimum of -200, 25 percent gives
    // -200 * 0.75 = -150, and 100 percent gives 0.
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    setInnerContainerPosition({getInnerContainerPosition().x, minPosition().y * (1 - p)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    setInnerContainerPosition({minPosition().x * p, getInnerContainerPosition().y});
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, minPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll({0, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll({minPosition().x, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll({getInnerContainerPosition().x, minPosition().y * (1 - p)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll({minPosition().x * p, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
    stopAutoScroll();
    // With no time to animate, both events are sent before this returns. The branch also keeps a
    // zero duration out of the division in autoScrollStep.
    if (seconds <= 0) {
        setInnerContainerPosition(target);
        notify(EventType::AUTOSCROLL_ENDED);
        return;
    }
    autoScrolling_ = true;
    autoScrollStart_ = getInnerContainerPosition();
    autoScrollTarget_ = target;
    autoScrollDuration_ = seconds;
    autoScrollElapsed_ = 0;
    autoScrollAttenuated_ = attenuated;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::autoScrollStep(float dt) {
    autoScrollElapsed_ += dt;
    // The cap at 1 makes a late frame land on the target. With attenuation, half the time covers 1
    // - 0.5^3 = 0.875 of the way, so the motion slows as it arrives.
    const float p = std::min(1.0f, autoScrollElapsed_ / autoScrollDuration_);
    const float eased = autoScrollAttenuated_ ? 1 - std::pow(1 - p, 3.0f) : p;
    setInnerContainerPosition(autoScrollStart_ + (autoScrollTarget_ - autoScrollStart_) * eased);
    if (p >= 1) {
        // Stop first, so that a listener may start the next scroll on AUTOSCROLL_ENDED without
        // having it cancelled here.
        stopAutoScroll();
        notify(EventType::AUTOSCROLL_ENDED);
    }
}

// Leaves the content where it stands and sends no AUTOSCROLL_ENDED, so a scroll cut short by a
// press ends silently.
void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::notify(EventType event) {
    // Holds the view until the callback returns, even if the callback drops the last other
    // reference. Calling a copy lets the callback replace the listener while it runs.
    RefPtr<ScrollView> self(this);
    if (auto callback = scrollCallback_) callback(this, event);
}

// --- touches

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = Layout::onTouchBegan(touch, event);
    if (taken) {
        interceptingTouch_ = false;
        handlePressLogic(touch);
    }
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

// With touch enabled the view handles a descendant's touch itself and passes nothing further up,
// so an outer scroll view does not move for it as well.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!touchEnabled_) {
        Layout::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event) {
        case TouchEventType::BEGAN:
            interceptingTouch_ = true;
            handlePressLogic(touch);
            break;
        case TouchEventType::MOVED:
            handleMoveLogic(touch);
            // Runs after the move logic, so the very move that crosses the threshold already costs
            // the sender its tap.
            if (scrolledByTouch_ && sender != this) sender->loseTouchToScroll();
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleReleaseLogic(touch);
            interceptingTouch_ = false;
            break;
    }
}

void ScrollView::handlePressLogic(Touch* touch) {
    stopAutoScroll();
    scrolledByTouch_ = false;
    pressPosition_ = touch->getLocation();
    recentMoves_.clear();
}

void ScrollView::handleMoveLogic(Touch* touch) {
    if (direction_ == Direction::NONE) return;
    if (!scrolledByTouch_) {
        Vec2 travel = touch->getLocation() - pressPosition_;
        if (direction_ == Direction::VERTICAL) travel.x = 0;
        if (direction_ == Direction::HORIZONTAL) travel.y = 0;
        // Exactly 7 points is not yet a scroll. Moves of 5 then 4 points reach 9, so scrolling
        // starts with the second and shifts the content by 4, not 9.
        if (travel.length() <= SCROLL_THRESHOLD) return;
        scrolledByTouch_ = true;
    }
    const Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    moveInnerContainer(delta);
    const double now = PlatformClock::now();
    recentMoves_.push_back({now, delta});
    std::erase_if(recentMoves_, [now](const MoveSample& s) { return now - s.time > kInertiaWindow; });
}

void ScrollView::handleReleaseLogic(Touch*) {
    if (!scrolledByTouch_) return;
    const double now = PlatformClock::now();
    // Prune again at release: a finger that rested for more than a tenth of a second leaves no
    // samples, and so no fling.
    std::erase_if(recentMoves_, [now](const MoveSample& s) { return now - s.time > kInertiaWindow; });
    Vec2 travelled;
    for (const MoveSample& s : recentMoves_) travelled += s.delta;
    // The floor of one sixtieth of a second keeps a lone fresh sample from giving a huge speed: 5
    // points at the moment of release count as 300 points per second.
    const double span = recentMoves_.empty() ? 0 : std::max(now - recentMoves_.front().time, 1.0 / 60);
    const Vec2 velocity = span > 0 ? travelled / static_cast<float>(span) : Vec2::ZERO;
    recentMoves_.clear();
    const Vec2 position = getInnerContainerPosition();
    if (inertiaEnabled_ && velocity.length() > kMinInertiaSpeed) {
        // At 600 points per second this is 0.3 s and a glide of 60 points; from 1600 up the time
        // stays at 0.8 s. The cubic easing starts at three times its average speed, which the
        // division by 3 cancels.
        const float seconds = std::min(velocity.length() / kDeceleration, kMaxInertiaSeconds);
        // An eased-out glide of a third of v·t starts at the finger's speed.
        Vec2 glide = velocity * (seconds / 3);
        // The samples hold both axes, so drop the one that does not scroll.
        if (direction_ == Direction::VERTICAL) glide.x = 0;
        if (direction_ == Direction::HORIZONTAL) glide.y = 0;
        // Clamped even with bounce on: a fling stops at the end, in the same time over a shorter
        // distance.
        startAutoScroll(clampToBounds(position + glide), seconds, true);
    } else if (clampToBounds(position) != position) {
        startAutoScroll(clampToBounds(position), kBounceBackSeconds, true);
    }
}

}  // namespace eng::ui
