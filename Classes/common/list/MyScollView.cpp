/*
 * Lays an adapter's items out in a column or a row inside a scrolling container and decides for
 * each touch whether it taps an item, scrolls the list or drags an item out. An item's own
 * listener reports first through touchDown, which notes the item; the list's handlers then lock it
 * until the direction of the finger is clear. An item to be dragged moves to the drag layer, a
 * sibling of the container that is drawn unclipped, and returns when its glide back ends. While
 * that layer holds anything, the list takes no touch of its own.
 */
#include "common/list/MyScollView.h"

#include <algorithm>
#include <cmath>

namespace QTP {

MyScollView* MyScollView::create(float width, float height) { return eng::create<MyScollView>(width, height); }

bool MyScollView::init(float width, float height) {
    if (!initWithViewSize({width, height}, eng::Layer::create())) return false;
    setIgnoreAnchorPointForPosition(false);
    dragLayer_ = eng::Layer::create();
    // dragLayer_ is assigned before this call because addChild compares against it to keep the
    // layer beside the container instead of inside it.
    addChild(dragLayer_, DRAG_LAYER_Z);
    return true;
}

MyScollView::~MyScollView() = default;

void MyScollView::addChild(eng::Node* child, int localZOrder, int tag) {
    // A child that already has a parent is left where it is.
    if (!child || child->getParent()) return;
    child->setTag(tag);
    addChild(child, localZOrder, child->getName());
}

void MyScollView::addChild(eng::Node* child, int localZOrder, const std::string& name) {
    // The null test on child keeps a null from matching dragLayer_ while that is still null
    // itself.
    if (child == container_ || (child && child == dragLayer_))
        eng::Layer::addChild(child, localZOrder, name);
    else
        ScrollView::addChild(child, localZOrder, name);
}

// --- layout

void MyScollView::setAdapter(MyBaseAdapter* adapter) {
    float widest = 0, tallest = 0;
    // Nothing placed earlier is removed here, so a list that is already filled has to go through
    // changeAdapter.
    if (!takeItems(adapter, widest, tallest)) return;
    if (direction_ == Direction::VERTICAL)
        layoutColumn(widest, tallest);
    else
        layoutRow(widest, tallest);
}

bool MyScollView::takeItems(MyBaseAdapter* adapter, float& widest, float& tallest) {
    if (!adapter) {
        adapter_.reset();
        return false;
    }
    // The list retains the adapter, which only points back at the list.
    adapter_.reset(adapter);
    adapter->setMyScollView(this);

    items_.clear();
    const unsigned long count = adapter->getCount();
    for (unsigned long i = 0; i < count; ++i) {
        EventSprite* item = adapter->getItem(i);
        if (!item) {
            // A blank in its place, so the later items keep their indexes.
            eng::log("MyScollView: the adapter gave no item %lu, a blank keeps its place", i);
            item = EventSprite::createBlank();
            if (!item) continue;
        }
        items_.emplace_back(item);
        widest = std::max(widest, item->getContentSize().width);
        tallest = std::max(tallest, item->getContentSize().height);
    }
    return true;
}

// The first item at the top: placed from the last upward.
void MyScollView::layoutColumn(float widest, float) {
    // The column is at least as wide as the view, so narrow items are centred in it.
    const float column = std::max(viewSize_.width, widest);
    const float x = marginLeft_ + column / 2;
    float y = marginBottom_;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const float h = (*it)->getContentSize().height;
        y += h / 2;
        place(it->get(), {x, y});
        y += space_ + h / 2;
    }
    // The loop adds a space after the top item too, taken off here. Heights 100 and 60 with a
    // space of 10 and no margins bring y to 180, and the height is 170.
    const float height = y + marginTop_ - space_;
    setContentSize({marginLeft_ + column / 2 + widest / 2 + marginRight_, height});
    // Lines up the top of the content with the top of the view: a view of 300 and a content of 500
    // give an offset of -200, and a content of 170 gives 130.
    setContentOffset({0, viewSize_.height - height}, false);
}

// Two spaces between neighbours in a row, and one after the last.
void MyScollView::layoutRow(float, float tallest) {
    const float row = std::max(viewSize_.height, tallest);
    const float y = marginBottom_ + row / 2;
    float x = marginLeft_;
    for (const auto& item : items_) {
        const float w = item->getContentSize().width;
        x += w / 2;
        place(item.get(), {x, y});
        x += 2 * space_ + w / 2;
    }
    // Widths 100 and 60 with a space of 10 and no margins bring x to 200, and the content is 190
    // wide.
    setContentSize({x + marginRight_ - space_, y + tallest / 2 + marginTop_});
    setContentOffset({0, 0}, false);
}

void MyScollView::place(EventSprite* item, eng::Vec2 position) {
    item->setPosition(position);
    // These replace began and ended callbacks that the adapter may have set on the item; its click
    // belongs in setItemClick.
    item->setTouchBegan([this](EventSprite* s, int tag, eng::Touch* t) { return touchDown(s, tag, t); });
    item->setTouchEnded([this](EventSprite* s, int tag, eng::Touch* t) { touchEnd(s, tag, t); });
    addChild(item);
    // Saved after placing, so that a draggable item glides back to its slot.
    item->savePosition();
}

void MyScollView::changeAdapter(MyBaseAdapter* adapter) {
    eng::RefPtr<MyBaseAdapter> keep(adapter);  // it may be the one the list is about to drop
    // Scrolling still under way is stopped, or it would go on moving the container after its reset
    // to zero.
    unscheduleAllCallbacks();
    dragging_ = false;
    touchedItem_.reset();
    container_->removeAllChildren();
    container_->stopAllActions();
    container_->setPosition(eng::Vec2::ZERO);
    if (dragLayer_) {
        dragLayer_->removeAllChildren();
        dragLayer_->setPosition(eng::Vec2::ZERO);
    }
    setAdapter(adapter);
}

unsigned long MyScollView::indexOf(const EventSprite* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return i;
    // Otherwise the index is the item's place in items_, which the click callback receives.
    return NOT_IN_LIST;
}

// --- tap or scroll

bool MyScollView::touchDown(EventSprite* item, int, eng::Touch* touch) {
    // A lifted item holds the list: only it can be touched until it is back.
    if (dragLayer_ && dragLayer_->getChildrenCount() > 0) return item->getParent() == dragLayer_;
    if (!isVisible()) return false;
    // The clipped part of an item is not drawn but would still take touches, so points outside the
    // view are refused.
    if (isClippingToBounds() &&
        !eng::Rect{eng::Vec2::ZERO, viewSize_}.containsPoint(convertToNodeSpace(touch->getLocation())))
        return false;
    touchedItem_.reset(item);
    return true;
}

void MyScollView::touchEnd(EventSprite* item, int, eng::Touch* touch) {
    // The click callback may remove the list or the item, and both are still used after it.
    eng::RefPtr<MyScollView> keepView(this);
    eng::RefPtr<EventSprite> keepItem(item);
    // A plain EventSprite never asks to move, so for it moved_ alone separates a tap from a
    // scroll.
    if (!moved_ || item->isRequsetMove()) {
        // The callback may rebuild the list, so the adapter is held for the call.
        eng::RefPtr<MyBaseAdapter> adapter = adapter_;
        const unsigned long index = indexOf(item);
        // An item the list no longer holds (it was refilled under the finger) clicks nothing.
        if (adapter && index != NOT_IN_LIST) {
            // The callback is a copy, so it outlives a change of the adapter's own during the
            // call.
            if (MyBaseAdapter::ItemClick click = adapter->getItemClick()) click(item, index, this);
        }
    } else {
        item->onTouchCancle(touch, nullptr);
    }
    forgetTouchedItem();
}

void MyScollView::forgetTouchedItem() {
    if (touchedItem_) touchedItem_->setLockMove(false);
    touchedItem_.reset();
}

bool MyScollView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (dragLayer_ && dragLayer_->getChildrenCount() > 0) return false;
    moved_ = false;
    touchMoved_ = false;
    // Touches left from an earlier gesture are dropped before the base class handles this one.
    touches_.clear();
    const bool taken = ScrollView::onTouchBegan(touch, event);
    // If the list takes the touch, the item is locked and may not follow the finger until
    // onTouchMoved has judged the direction.
    if (touchedItem_) touchedItem_->setLockMove(taken);
    if (dragLayer_) dragLayer_->setPosition(container_->getPosition());
    return taken && isVisible();
}

void MyScollView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    // The drag layer has to stand where the container stands: a lifted item glides towards an
    // origin saved in the container's coordinates.
    if (dragLayer_) dragLayer_->setPosition(container_->getPosition());
    // The item is already being dragged, so scrolling stops and the base class does not see the
    // move.
    if (touchedItem_ && touchedItem_->isRequsetMove()) {
        unscheduleAllCallbacks();
        container_->stopAllActions();
        return;
    }
    // Only the latest touch is left, so the base class works with a single finger.
    if (touches_.size() > 1) touches_.erase(touches_.begin(), touches_.end() - 1);
    ScrollView::onTouchMoved(touch, event);
    if (dragLayer_) dragLayer_->setPosition(container_->getPosition());

    const eng::Vec2 delta = touch->getLocation() - touch->getStartLocation();
    const float distance = delta.length();
    const float angle = std::fabs(std::atan2(delta.y, delta.x) * 180.0f / static_cast<float>(M_PI));
    const bool column = direction_ == Direction::VERTICAL;
    // Only movement along the list counts, and once set the flag holds until the next touch the
    // list handles.
    if (std::fabs(column ? delta.y : delta.x) > MOVED_DISTANCE) moved_ = true;
    if (distance > TURN_DISTANCE && touchedItem_) {
        // The angle runs from 0 (right) to 180 (left), up and down alike. In a column a drag of
        // (30, 20), about 34 degrees, frees the item, while (-30, 20), about 146, scrolls. An item
        // dropped for scrolling keeps its lock until its own touch ends.
        const bool scrolling = column ? (angle >= 60 && angle <= 150) : (angle <= 30 || angle >= 150);
        if (scrolling)
            touchedItem_.reset();
        else
            touchedItem_->setLockMove(false);
    }
    if (touchedItem_ && touchedItem_->isRequsetMove()) liftTouchedItem();
}

void MyScollView::liftTouchedItem() {
    if (!dragLayer_) return;
    // Holds the item while it has no parent.
    eng::RefPtr<EventSprite> item = touchedItem_;
    eng::Node* from = item->getParent();
    if (!from || from == dragLayer_) return;
    // The position goes through world space, so the item does not jump on the screen when its
    // parent changes.
    const eng::Vec2 world = from->convertToWorldSpace(item->getPosition());
    // Without cleanup the item keeps its actions and schedules; resume below sets them running
    // again after the removal has paused them.
    item->removeFromParentAndCleanup(false);
    dragLayer_->addChild(item.get(), item->getLocalZOrder());
    item->setPosition(dragLayer_->convertToNodeSpace(world));
    item->resume();
    // Runs at the end of the glide and takes the item back into the container, after which
    // MoveSprite restores its z-order and exact slot. An item let go without a glide stays in the
    // drag layer and holds the list until it is taken out.
    item->setMoveBackEnd([this](EventSprite* lifted) {
        eng::RefPtr<EventSprite> keep(lifted);
        const eng::Vec2 at = lifted->getParent() ? lifted->getParent()->convertToWorldSpace(lifted->getPosition())
                                                 : lifted->getPosition();
        lifted->removeFromParentAndCleanup(false);
        container_->addChild(lifted, lifted->getLocalZOrder());
        lifted->setPosition(container_->convertToNodeSpace(at));
        lifted->resume();
    });
}

void MyScollView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    // Also unlocks an item whose own listener reported no end; a second call finds nothing left to
    // do.
    forgetTouchedItem();
    ScrollView::onTouchEnded(touch, event);
}

void MyScollView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    forgetTouchedItem();
    ScrollView::onTouchCancelled(touch, event);
}

// --- drawing: a lifted item is never clipped

void MyScollView::visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) {
    // Without clipping the drag layer is drawn as an ordinary child. A hidden one must come this
    // way too, because the path below ends by making it visible.
    if (!isVisible() || !isClippingToBounds() || !dragLayer_ || !dragLayer_->isVisible()) {
        ScrollView::visit(context, parentTransform);
        return;
    }
    // Hidden during the clipped pass, then drawn on its own with the list's transform, so a lifted
    // item shows once, whole and above the list.
    dragLayer_->setVisible(false);
    ScrollView::visit(context, parentTransform);
    dragLayer_->setVisible(true);
    dragLayer_->visit(context, getNodeToParentTransform().concat(parentTransform));
}

}  // namespace QTP
