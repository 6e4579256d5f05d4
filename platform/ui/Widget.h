#pragma once
// The base of the UI widgets: a node that takes touches through its own one-by-one listener
// (added at its own drawing-order priority while touch is enabled) and reports them in four phases.
//
// A widget takes a touch that begins inside it while it, and every ancestor, is visible and
// enabled, and no clipping ancestor hides the point. The touch ends as ENDED (with a click) when it
// is released inside the widget, as CANCELED otherwise or when a scrolling parent took it over.
#include <functional>
#include <string>

#include "scene/Node.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng

namespace eng::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };  // a file, or a frame of the sprite-frame cache
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using WidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using WidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // A kind name for logs and tools: "Widget", "Button", ...
    virtual const char* getDescription() const { return "Widget"; }

    // --- state
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    BrightStyle getBrightStyle() const { return brightStyle_; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Whether touches are also shown to the widget ancestors (a list view selects its items this way).
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // --- callbacks: each replaces the one before; an empty function clears it
    void addTouchEventListener(WidgetTouchCallback callback) { touchEventCallback_ = std::move(callback); }
    void addClickEventListener(WidgetClickCallback callback) { clickEventCallback_ = std::move(callback); }

    // --- hit testing, in world coordinates
    virtual bool hitTest(const Vec2& world) const;
    bool isClippingParentContainsPoint(const Vec2& world) const;
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // --- size: a widget with a picture takes the picture's size unless told to keep its own
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    virtual Size getVirtualRendererSize() const { return contentSize_; }
    // Nine-slice (pictured widgets): the widget keeps the size it is given and its pictures
    // stretch over it; turning it off restores the picture's size if the widget followed it.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    Widget* getWidgetParent() const;

    // --- copies
    // A new widget of the same kind with this one's geometry, state, pictures and callbacks, and a
    // clone of each widget child; null, with a log line, for a kind that is not copied (the
    // scroll views, whose children live in an inner container).
    Widget* clone() const;

    // --- touch handlers, called by the widget's listener
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch, shown to its ancestors; the base passes it further up.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // A scrolling ancestor took this touch over: it can no longer end as a tap.
    void loseTouchToScroll();
    bool isTouchLostToScroll() const { return touchLostToScroll_; }

    Widget();

protected:
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    // The look of each state; a widget with pictures switches them here.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // A picture's size arrived or changed: adopt it unless the widget keeps its own size.
    void adaptToRendererSize();
    void setBrightStyle(BrightStyle style);
    // The parts of clone: a new, initialised widget of this kind; the base's settings; the kind's own.
    virtual Widget* createCloneInstance() const;
    void copyProperties(const Widget* model);
    virtual void copySpecialProperties(const Widget* model) {}

    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool highlighted_ = false;
    bool hitted_ = false;
    bool touchLostToScroll_ = false;
    bool ignoreSize_ = false;
    bool scale9_ = false;
    bool prevIgnoreSize_ = true;
    Rect capInsets_;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
    WidgetTouchCallback touchEventCallback_;
    WidgetClickCallback clickEventCallback_;
    EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained while touch is enabled
};

}  // namespace eng::ui
