#pragma once
// The layer-based scroll view: a view rectangle (view size) showing part of a container layer
// that a finger drags around. After a drag the container glides on and slows down; with bounce on
// it may be pulled past its ends and springs back. A finger that moves less than a few points
// leaves the container still (the touch-moved flag stays off), so taps on content are told
// apart from scrolls.
//
// Offsets are the container's position: (0, 0) shows its bottom-left corner at the view's
// bottom-left; the most negative offset shows its top-right corner.
#include <vector>

#include "core/Ref.h"
#include "scene/Scene.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng

namespace eng::extension {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // How far a finger travels, in points, before it drags the container.
    static constexpr float MOVE_THRESHOLD = 7;

    static ScrollView* create();
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(Size viewSize, Node* container = nullptr);
    ~ScrollView() override;

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    // A new layer when given none; the old container leaves the view.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // The container's size (the view's own size is the view size).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isNodeVisible(Node* node) const;  // whether the node's box meets the view rectangle

    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    const std::vector<RefPtr<Touch>>& getTouches() const { return touches_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Children go into the container, except the container itself.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void visit(RenderContext& context, const AffineTransform& parentTransform) override;

    ScrollView() = default;

protected:
    bool hasVisibleParents() const;
    bool containsInView(const Vec2& world) const;
    Vec2 clampOffset(Vec2 offset) const;
    void deaccelerateScrolling(float dt);
    void relocateContainer(bool animated);
    void stopAnimatedScroll();
    virtual void didScroll();  // after every offset change
    void removeTouch(Touch* touch);

    Size viewSize_;
    Node* container_ = nullptr;  // a child of the view
    Direction direction_ = Direction::BOTH;
    bool clippingToBounds_ = true;
    bool bounceable_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    std::vector<RefPtr<Touch>> touches_;  // the fingers the view holds
    Vec2 touchPoint_;                     // the last finger point, in the view's space
    Vec2 scrollDistance_;                 // the last drag step, carried on by the glide
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained

    bool animating_ = false;  // an offset change over time is running
    Vec2 animationStart_, animationTarget_;
    float animationSeconds_ = 0, animationElapsed_ = 0;
};

}  // namespace eng::extension
