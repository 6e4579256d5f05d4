#pragma once
// A scrolling widget: its children live in an inner container that moves inside the view's
// rectangle (clipped to it). A touch scrolls once it has moved more than a few points; a child
// widget's touch that scrolls is taken over and ends as CANCELED, never as a tap.
//
// The inner container is at least as large as the view; position (0, 0) shows its bottom-left
// corner, (0, view height - inner height) its top.
#include <functional>

#include "ui/Layout.h"

namespace eng::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, AUTOSCROLL_ENDED };
    using ScrollViewCallback = std::function<void(Ref*, EventType)>;

    // How far a finger travels, in points, before a touch becomes a scroll.
    static constexpr float SCROLL_THRESHOLD = 7;

    static ScrollView* create();
    bool init() override;
    const char* getDescription() const override { return "ScrollView"; }

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return innerContainer_; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // As given: scrolling clamps, a direct placement does not.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // --- moving the content; 0 percent is the top (vertical) or the left (horizontal)
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();

    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    // The scroll bar is recorded, not drawn.
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarOpacity(uint8_t opacity) { scrollBarOpacity_ = opacity; }
    uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }
    void setScrollBarColor(const Color3B& color) { scrollBarColor_ = color; }
    const Color3B& getScrollBarColor() const { return scrollBarColor_; }
    void setScrollBarAutoHideEnabled(bool enabled) { scrollBarAutoHide_ = enabled; }
    bool isScrollBarAutoHideEnabled() const { return scrollBarAutoHide_; }
    void addEventListener(ScrollViewCallback callback) { scrollCallback_ = std::move(callback); }
    // Whether the current touch has become a scroll.
    bool isScrolling() const { return scrolledByTouch_; }

    // --- children go into the inner container; these look there too
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const override { return innerContainer_->getChildren(); }
    size_t getChildrenCount() const override { return innerContainer_->getChildrenCount(); }
    Node* getChildByName(const std::string& name) const override { return innerContainer_->getChildByName(name); }
    Node* getChildByTag(int tag) const override { return innerContainer_->getChildByTag(tag); }
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }

    void setContentSize(const Size& size) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    ScrollView() = default;

protected:
    Widget* createCloneInstance() const override { return nullptr; }
    Vec2 minPosition() const;  // the most negative container position; the most positive is (0, 0)
    Vec2 clampToBounds(Vec2 position) const;
    void moveInnerContainer(Vec2 delta);
    void handlePressLogic(Touch* touch);
    void handleMoveLogic(Touch* touch);
    void handleReleaseLogic(Touch* touch);
    void startAutoScroll(Vec2 target, float seconds, bool attenuated);
    void autoScrollStep(float dt);
    void notify(EventType event);

    Direction direction_ = Direction::VERTICAL;
    Layout* innerContainer_ = nullptr;  // a child of the view
    bool bounceEnabled_ = false;
    bool inertiaEnabled_ = true;
    bool scrollBarEnabled_ = true;
    uint8_t scrollBarOpacity_ = 102;
    Color3B scrollBarColor_{52, 65, 87};
    bool scrollBarAutoHide_ = true;
    ScrollViewCallback scrollCallback_;

    bool scrolledByTouch_ = false;    // the current touch moved past the threshold
    bool interceptingTouch_ = false;  // the current touch belongs to a child widget
    Vec2 pressPosition_;
    struct MoveSample {
        double time;
        Vec2 delta;
    };
    std::vector<MoveSample> recentMoves_;  // the last tenth of a second of scrolling, for inertia

    bool autoScrolling_ = false;
    Vec2 autoScrollStart_, autoScrollTarget_;
    float autoScrollDuration_ = 0, autoScrollElapsed_ = 0;
    bool autoScrollAttenuated_ = false;
};

}  // namespace eng::ui
