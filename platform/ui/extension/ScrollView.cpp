/*
 * Drags a container node about under a fixed view rectangle and clips the drawing to it. A moving
 * finger goes through the touch handlers to setContentOffset, which places the container and ends
 * in didScroll. Lifting the finger schedules a glide that repeats that call each step until it is
 * slow or too far out, and relocateContainer then brings the container back in range. Handlers and
 * glide share scrollDistance_, the last drag step, and dragging_, which makes a running glide give
 * way to a new finger.
 */
#include "ui/extension/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "ui/detail/RectClip.h"
#include "ui/detail/TouchForwarding.h"

namespace eng::extension {
namespace {
constexpr char kDeaccelerateKey[] = "extension.ScrollView.deaccelerate";
constexpr char kAnimatedScrollKey[] = "extension.ScrollView.animatedScroll";
// A step of 20 points falls to the stop speed of 1 after about 59 frames, roughly a second.
constexpr float kDeaccelerateRate = 0.95f;  // of the glide speed kept per 1/60 s
constexpr float kStopSpeed = 1;             // points per 1/60 s
// With bounce on, a view 200 points high lets the glide run 40 points past either end.
constexpr float kBounceSlack = 0.2f;        // of the view size a glide may overshoot before springing back
constexpr float kRelocateSeconds = 0.15f;
}  // namespace

ScrollView* ScrollView::create() { return eng::create<ScrollView>(); }

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize({200, 200}, nullptr); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// The listener's handlers hold a bare pointer to this view, so the listener has to go before the
// view does.
ScrollView::~ScrollView() { setTouchEnabled(false); }

// --- geometry

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Called on Node by name, because this class's own setContentSize resizes the container
    // instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container) container = Layer::create();
    if (!container || container == container_) return;
    if (container_) Layer::removeChild(container_, true);
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // Offsets are read straight from the container's position, so that position must mean its
    // bottom-left corner. Another anchor would shift every limit computed from the sizes.
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container_->setPosition(Vec2::ZERO);
    Layer::addChild(container_, 0, container_->getName());
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : Size::ZERO; }

// The scaled content size counts. A view 200 high over content 500 high gives -300; over content
// 120 high it gives 80, which is above the maximum of 0. Needs a container.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    return {viewSize_.width - content.width * container_->getScaleX(),
            viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    // Content smaller than the view sits at the minimum: its top against the view's top.
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The lower limit is applied last, so it wins when it exceeds the upper one. With limits -300
    // and 0, an offset of 30 becomes 0; with a lower limit of 80, each offset becomes 80.
    return {std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y))};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kRelocateSeconds);
        return;
    }
    // A running animation would overwrite this position at its next step.
    stopAnimatedScroll();
    if (!bounceable_) offset = clampOffset(offset);
    container_->setPosition(offset);
    didScroll();
}

// Takes the target as given, without clamping; relocateContainer clamps before it gets here. A
// duration of zero or less becomes a plain jump, which also keeps the division by
// animationSeconds_ below from meeting zero.
void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopAnimatedScroll();
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animating_ = true;
    animationStart_ = container_->getPosition();
    animationTarget_ = offset;
    animationSeconds_ = seconds;
    animationElapsed_ = 0;
    schedule(
        [this](float dt) {
            animationElapsed_ += dt;
            const float p = std::min(1.0f, animationElapsed_ / animationSeconds_);
            // Worked out from the start and the total elapsed time, so uneven steps add up to no
            // drift. Going from 0 to -300 in 0.15 s, the container is at -100 after 0.05 s.
            container_->setPosition(animationStart_ + (animationTarget_ - animationStart_) * p);
            didScroll();
            if (p >= 1) stopAnimatedScroll();
        },
        kAnimatedScrollKey);
}

// Ends only the timed offset change; the glide runs under its own key.
void ScrollView::stopAnimatedScroll() {
    if (!animating_) return;
    animating_ = false;
    unschedule(kAnimatedScrollKey);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// Compares the two boxes in world space. The node's visible flag is not looked at, so a hidden
// node inside the rectangle still counts.
bool ScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    const Rect view = getNodeToWorldTransform().apply(Rect{Vec2::ZERO, viewSize_});
    const Size size = node->getContentSize();
    return view.intersectsRect(node->getNodeToWorldTransform().apply(Rect{Vec2::ZERO, size}));
}

void ScrollView::didScroll() {
    // Keeps the view alive until the delegate returns, even if the delegate drops the last other
    // reference.
    RefPtr<ScrollView> self(this);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// --- children

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // A null child, or one that already has a parent, is ignored and keeps its tag.
    if (!child || child->getParent()) return;
    child->setTag(tag);
    addChild(child, localZOrder, child->getName());
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == container_)
        Layer::addChild(child, localZOrder, name);
    else
        container_->addChild(child, localZOrder, name);
}

// --- touches

void ScrollView::setTouchEnabled(bool enabled) {
    // The listener's existence is the enabled state, so repeating a call changes nothing.
    // Disabling also forgets the held fingers, leaving no half-finished drag for the next
    // enabling.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled && !touchListener_) {
        touchListener_ = ui::createForwardingTouchListener(this, true);
        // The listener comes autoreleased; this reference is paired with the release on disabling.
        touchListener_->retain();
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else if (!enabled && touchListener_) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
        touches_.clear();
        dragging_ = touchMoved_ = false;
    }
}

// Reaches the current listener only. Each enabling makes a new listener that swallows, so call
// this after setTouchEnabled(true).
void ScrollView::setSwallowTouches(bool swallow) {
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool ScrollView::hasVisibleParents() const {
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool ScrollView::containsInView(const Vec2& world) const {
    return Rect{Vec2::ZERO, viewSize_}.containsPoint(convertToNodeSpace(world));
}

void ScrollView::removeTouch(Touch* touch) {
    std::erase_if(touches_, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !hasVisibleParents()) return false;
    // Two fingers at most, and none new once a drag is under way.
    if (touches_.size() > 2 || touchMoved_ || !containsInView(touch->getLocation())) return false;
    const bool known =
        std::any_of(touches_.begin(), touches_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    if (!known) touches_.emplace_back(touch);
    if (touches_.size() == 1) {
        // The first finger starts afresh: no speed is left from an earlier drag, and dragging_
        // ends a glide still running at its next step.
        touchPoint_ = convertToNodeSpace(touch->getLocation());
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
    } else {
        dragging_ = false;  // two fingers would zoom, which nothing here needs
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible()) return;
    const bool known =
        std::any_of(touches_.begin(), touches_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    // Once a second finger has cleared dragging_, the one left behind does not scroll either; all
    // must lift before a new drag can start.
    if (!known || touches_.size() != 1 || !dragging_) return;
    const Vec2 newPoint = convertToNodeSpace(touch->getLocation());
    Vec2 moveDistance = newPoint - touchPoint_;
    // Only travel along the scroll direction counts, so a sideways move over a vertical view does
    // not start a drag.
    const float distance = direction_ == Direction::VERTICAL     ? std::fabs(moveDistance.y)
                           : direction_ == Direction::HORIZONTAL ? std::fabs(moveDistance.x)
                                                                 : moveDistance.length();
    // touchPoint_ stays put until the threshold is passed, so small moves add up. For a finger
    // going from 100 to 104, 109 and 112, the first move is ignored, the second starts the drag
    // and the third scrolls by 3.
    if (!touchMoved_ && distance <= MOVE_THRESHOLD) return;
    // The step that crosses the threshold only starts the drag, so the content does not jump.
    if (!touchMoved_) moveDistance = Vec2::ZERO;
    // Updated even when the finger is outside the view, so coming back in does not scroll by the
    // whole way it travelled out there.
    touchPoint_ = newPoint;
    touchMoved_ = true;
    if (!containsInView(touch->getLocation())) return;
    if (direction_ == Direction::VERTICAL) moveDistance.x = 0;
    if (direction_ == Direction::HORIZONTAL) moveDistance.y = 0;
    if (direction_ == Direction::NONE) moveDistance = Vec2::ZERO;
    scrollDistance_ = moveDistance;
    setContentOffset(container_->getPosition() + moveDistance);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    const bool known =
        std::any_of(touches_.begin(), touches_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    if (!known) return;
    if (touches_.size() == 1 && touchMoved_)
        schedule([this](float dt) { deaccelerateScrolling(dt); }, kDeaccelerateKey);
    // The flags are cleared in the same call that schedules the glide, since a glide that finds
    // dragging_ set quits. A subclass that needs touchMoved_ must read it before calling this
    // handler.
    removeTouch(touch);
    if (touches_.empty()) dragging_ = touchMoved_ = false;
}

// A cancelled drag gets no glide, only the spring back if it was pulled past an end.
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    removeTouch(touch);
    if (touches_.empty()) {
        if (touchMoved_) relocateContainer(true);
        dragging_ = touchMoved_ = false;
    }
}

// --- glide and spring back

void ScrollView::deaccelerateScrolling(float dt) {
    if (dragging_) {
        unschedule(kDeaccelerateKey);
        return;
    }
    // Time in units of 1/60 s, so the slowing hardly depends on the frame rate. A step of 1/30 s
    // counts as 2: a speed of 10 moves the container 20 points and drops to 9.025.
    const float frames = dt * 60;
    const Vec2 position = container_->getPosition() + scrollDistance_ * frames;
    scrollDistance_ *= std::pow(kDeaccelerateRate, frames);
    // With bounce off this clamps, so a glide that meets an end rests there until its speed runs
    // out.
    setContentOffset(position);

    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    if (bounceable_) {
        low -= Vec2{viewSize_.width, viewSize_.height} * kBounceSlack;
        high += Vec2{viewSize_.width, viewSize_.height} * kBounceSlack;
    }
    const Vec2 now = container_->getPosition();
    const bool slow = scrollDistance_.length() <= kStopSpeed;
    const bool past = now.x < low.x || now.x > high.x || now.y < low.y || now.y > high.y;
    if (slow || past) {
        // The glide has to be off during the spring back, because its setContentOffset would stop
        // that animation.
        unschedule(kDeaccelerateKey);
        relocateContainer(true);
    }
}

// Moves the container to the nearest offset in range, leaving the axis that does not scroll alone.
// In range already, it does nothing and the delegate hears nothing.
void ScrollView::relocateContainer(bool animated) {
    const Vec2 current = container_->getPosition();
    Vec2 target = clampOffset(current);
    if (direction_ == Direction::VERTICAL) target.x = current.x;
    if (direction_ == Direction::HORIZONTAL) target.y = current.y;
    if (target != current) setContentOffset(target, animated);
}

// --- drawing

void ScrollView::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!visible_ || !clippingToBounds_) {
        Layer::visit(context, parentTransform);
        return;
    }
    // The rectangle is in the view's own space, hence the view's transform joined to the parent's;
    // Layer::visit gets the parent's alone.
    ui::drawClippedToRect(context, getNodeToParentTransform().concat(parentTransform), Rect{Vec2::ZERO, viewSize_},
                          [&] { Layer::visit(context, parentTransform); });
}

}  // namespace eng::extension
