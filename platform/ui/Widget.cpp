/*
 * Turns touches into the look and the callbacks of a widget. The listener made by setTouchEnabled
 * drives the four touch handlers, which update the highlight, show the touch to the widget
 * ancestors and then call the widget's own callback. That order matters: an ancestor that scrolls
 * can call loseTouchToScroll in the middle of a phase, and the handlers read the result
 * afterwards. Cloning and the choice between a picture's size and a fixed one also live here.
 */
#include "ui/Widget.h"

#include "core/Log.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "ui/Layout.h"
#include "ui/detail/TouchForwarding.h"

namespace eng::ui {

Widget::Widget() = default;

Widget* Widget::create() { return eng::create<Widget>(); }

bool Widget::init() {
    anchor_ = Vec2::ANCHOR_MIDDLE;
    // Widgets hand their opacity and colour down, so a panel fades with its buttons.
    cascadeOpacity_ = cascadeColor_ = true;
    setBright(true);
    return true;
}

// Takes the listener out of the dispatcher before the widget goes. In a destructor this call runs
// Widget's version, not a derived override.
Widget::~Widget() { setTouchEnabled(false); }

// --- state

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (bright_) {
        // Forgetting the style stops setBrightStyle from returning early, so the normal look is
        // applied again even if the style was already NORMAL before the disabled look replaced it.
        brightStyle_ = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (brightStyle_ == style) return;
    brightStyle_ = style;
    if (style == BrightStyle::NORMAL)
        onPressStateChangedToNormal();
    else if (style == BrightStyle::HIGHLIGHT)
        onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    // A widget that is not bright keeps its disabled look; only the flag, which decides taps,
    // follows the finger.
    if (!bright_)
        onPressStateChangedToDisabled();
    else
        setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled) {
        touchListener_ = createForwardingTouchListener(this, swallowTouches_);
        touchListener_->retain();
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else if (touchListener_) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // The stored flag serves the next listener; the current one, if there is one, is changed at
    // once.
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

// --- hit testing

bool Widget::hitTest(const Vec2& world) const { return Node::hitTest(world); }

bool Widget::isClippingParentContainsPoint(const Vec2& world) const {
    for (const Node* p = parent_; p; p = p->getParent()) {
        auto* layout = dynamic_cast<const Layout*>(p);
        // The qualified call tests with Node's version, whatever the layout overrides. One
        // clipping ancestor that misses the point is enough to refuse it, so a button scrolled out
        // of view cannot be pressed.
        if (layout && layout->isClippingEnabled() && !layout->Node::hitTest(world)) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Node* p = parent_; p; p = p->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(p);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(parent_); }

// --- copies

Widget* Widget::createCloneInstance() const { return Widget::create(); }

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) {
        logError("Widget: a %s is not cloned", getDescription());
        return nullptr;
    }
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    copy->setContentSize(contentSize_);  // a picture loaded above may have set its own
    for (Node* child : children_) {
        auto* widget = dynamic_cast<Widget*>(child);
        // Children that are not widgets are left out of the copy, as are those whose own clone
        // fails; neither makes the whole clone fail.
        if (!widget) continue;
        if (Widget* childCopy = widget->clone())
            copy->addChild(childCopy, childCopy->getLocalZOrder(), childCopy->getName());
    }
    return copy;
}

void Widget::copyProperties(const Widget* model) {
    setPosition(model->position_);
    setAnchorPoint(model->anchor_);
    ignoreAnchor_ = model->ignoreAnchor_;
    setContentSize(model->contentSize_);
    scaleX_ = model->scaleX_;
    scaleY_ = model->scaleY_;
    rotationX_ = model->rotationX_;
    rotationY_ = model->rotationY_;
    skewX_ = model->skewX_;
    skewY_ = model->skewY_;
    localZOrder_ = model->localZOrder_;
    name_ = model->name_;
    tag_ = model->tag_;
    setVisible(model->visible_);
    setOpacity(model->opacity_);
    setColor(model->color_);
    cascadeOpacity_ = model->cascadeOpacity_;
    cascadeColor_ = model->cascadeColor_;
    ignoreSize_ = model->ignoreSize_;
    // Set directly, because setScale9Enabled would overwrite the saved size mode and could resize
    // the copy.
    scale9_ = model->scale9_;
    prevIgnoreSize_ = model->prevIgnoreSize_;
    capInsets_ = model->capInsets_;
    swallowTouches_ = model->swallowTouches_;
    propagateTouchEvents_ = model->propagateTouchEvents_;
    touchEventCallback_ = model->touchEventCallback_;
    clickEventCallback_ = model->clickEventCallback_;
    setEnabled(model->enabled_);
    // Must follow setEnabled, which sets bright to match enabled and would lose a model that is
    // enabled but dimmed.
    setBright(model->bright_);
    // Comes after the swallow flag has been copied, since a new listener is created with it.
    setTouchEnabled(model->touchEnabled_);
}

// --- size

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    adaptToRendererSize();
}

void Widget::setScale9Enabled(bool enabled) {
    // Without this, enabling twice would save the false set by the first call. A widget that
    // followed its picture saves true, is fixed while nine-sliced, and follows the picture again
    // when this is turned off.
    if (enabled == scale9_) return;
    scale9_ = enabled;
    if (scale9_) {
        prevIgnoreSize_ = ignoreSize_;
        ignoreContentAdaptWithSize(false);
    } else {
        ignoreContentAdaptWithSize(prevIgnoreSize_);
    }
}

void Widget::adaptToRendererSize() {
    if (ignoreSize_) setContentSize(getVirtualRendererSize());
}

// --- touches

bool Widget::onTouchBegan(Touch* touch, Event*) {
    hitted_ = false;
    if (isVisible() && isEnabled() && isAncestorsEnabled() && isAncestorsVisible()) {
        touchBeganPosition_ = touch->getLocation();
        hitted_ = hitTest(touchBeganPosition_) && isClippingParentContainsPoint(touchBeganPosition_);
    }
    if (!hitted_) return false;
    // Cleared before the ancestors see the touch, so a loss left over from the previous touch does
    // not spoil this one.
    touchLostToScroll_ = false;
    setHighlighted(true);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMovePosition_ = touch->getLocation();
    setHighlighted(!touchLostToScroll_ && hitTest(touchMovePosition_));
    // After the highlight update, so an ancestor that takes the touch over here has the last word
    // on it.
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    // A finger lifted off the widget, even without a move on the way, does not tap it.
    if (!hitTest(touchEndPosition_)) setHighlighted(false);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the ancestors have had their chance to take the touch, and before the highlight
    // it depends on is cleared.
    const bool tapped = highlighted_ && !touchLostToScroll_;
    setHighlighted(false);
    if (tapped)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    setHighlighted(false);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    cancelUpEvent();
}

void Widget::loseTouchToScroll() {
    // Stays set until the next touch begins, so moving back inside cannot restore the highlight
    // and the release reports CANCELED.
    touchLostToScroll_ = true;
    setHighlighted(false);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Looks at the direct parent only: a parent that is not a widget ends the chain, even with
    // widgets above it.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    propagateTouchEvent(event, sender, touch);
}

// Copies of the callbacks: a callback may replace or clear itself while it runs.
void Widget::pushDownEvent() {
    RefPtr<Widget> self(this);
    if (auto callback = touchEventCallback_) callback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    RefPtr<Widget> self(this);
    if (auto callback = touchEventCallback_) callback(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
    // The ENDED callback may drop the last other reference to the widget, yet the click is still
    // to come. The click callback is read only after ENDED returns, so one replaced or cleared
    // there takes effect for this tap.
    RefPtr<Widget> self(this);
    if (auto callback = touchEventCallback_) callback(this, TouchEventType::ENDED);
    if (auto click = clickEventCallback_) click(this);
}

void Widget::cancelUpEvent() {
    RefPtr<Widget> self(this);
    if (auto callback = touchEventCallback_) callback(this, TouchEventType::CANCELED);
}

}  // namespace eng::ui
