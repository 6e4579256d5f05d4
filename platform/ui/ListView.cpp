/*
 * Lines up retained items in a column or row inside the scroll view's inner container and reports
 * taps on them. Changes to the items or the layout settings lead to refreshView, which measures
 * the items, sizes the container and then places them. Touches come in two ways:
 * interceptTouchEvent handles those passed on by a widget inside the list, and the onTouch methods
 * handle those that reach the list itself. Both ways record curSelectedIndex_ and report through
 * selectedItemEvent.
 */
#include "ui/ListView.h"

#include <algorithm>

#include "input/Touch.h"

namespace eng::ui {

ListView* ListView::create() { return eng::create<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

ListView::~ListView() {
    // Gives back the list's own references, taken in insertCustomItem.
    for (Widget* item : items_) item->release();
}

// --- items

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<ssize_t>(items_.size())); }

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    // Refusing an item that has a parent also keeps one that is already in the list from being
    // inserted twice.
    if (!item || item->getParent()) return;
    // With three items, index -2 becomes 0 and index 9 becomes 3, which appends.
    const size_t at = std::min(items_.size(), static_cast<size_t>(std::max<ssize_t>(0, index)));
    item->retain();
    items_.insert(items_.begin() + static_cast<long>(at), item);
    innerContainer_->addChild(item);
    refreshView();
}

void ListView::removeItem(ssize_t index) {
    Widget* item = getItem(index);
    if (!item) return;
    items_.erase(items_.begin() + index);
    // The selection follows its item: with 3 selected, removing 1 makes it 2, and removing 3
    // itself clears it to -1.
    if (curSelectedIndex_ == index)
        curSelectedIndex_ = -1;
    else if (curSelectedIndex_ > index)
        --curSelectedIndex_;
    // The index may now name a different item, so a touch in progress ends without a selection.
    pressedItem_ = -1;
    item->removeFromParent();
    // Released last, because the list's reference keeps the item alive while it leaves its parent.
    item->release();
    refreshView();
}

// On an empty list the index is -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(items_.size()) - 1); }

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    // Emptied before the items are detached, so code run by their removal finds an empty list and
    // not a half-cleared one.
    items.swap(items_);
    curSelectedIndex_ = pressedItem_ = -1;
    for (Widget* item : items) {
        item->removeFromParent();
        item->release();
    }
    refreshView();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
}

// --- layout

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setPadding(float left, float top, float right, float bottom) {
    padding_ = Rect{left, top, right, bottom};
    refreshView();
}

void ListView::setLeftPadding(float padding) {
    setPadding(padding, getTopPadding(), getRightPadding(), getBottomPadding());
}
void ListView::setTopPadding(float padding) {
    setPadding(getLeftPadding(), padding, getRightPadding(), getBottomPadding());
}
void ListView::setRightPadding(float padding) {
    setPadding(getLeftPadding(), getTopPadding(), padding, getBottomPadding());
}
void ListView::setBottomPadding(float padding) {
    setPadding(getLeftPadding(), getTopPadding(), getRightPadding(), padding);
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    // A list runs one way only.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    // A gravity that belongs to the other axis falls back to the centre: LEFT in a row becomes
    // CENTER_VERTICAL.
    if (direction_ == Direction::HORIZONTAL && gravity_ != Gravity::TOP && gravity_ != Gravity::BOTTOM)
        gravity_ = Gravity::CENTER_VERTICAL;
    if (direction_ == Direction::VERTICAL && gravity_ != Gravity::LEFT && gravity_ != Gravity::RIGHT)
        gravity_ = Gravity::CENTER_HORIZONTAL;
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    if (innerContainer_) refreshView();
}

void ListView::refreshView() {
    if (!innerContainer_) return;
    const bool vertical = direction_ != Direction::HORIZONTAL;
    // Items take the room of their drawn (scaled) boxes.
    float extent = 0, breadth = 0;
    for (Widget* item : items_) {
        const Size box = item->getBoundingBox().size;
        extent += vertical ? box.height : box.width;
        breadth = std::max(breadth, vertical ? box.width : box.height);
    }
    // Margins lie only between items: three items 40 high with a margin of 10 need 120 + 20 = 140.
    // The test for empty matters because size() - 1 is unsigned and would wrap to a huge number.
    if (!items_.empty()) extent += margin_ * static_cast<float>(items_.size() - 1);
    const float left = getLeftPadding(), top = getTopPadding(), right = getRightPadding(), bottom = getBottomPadding();
    Size inner = vertical ? Size{breadth + left + right, extent + top + bottom}
                          : Size{extent + left + right, breadth + top + bottom};
    setInnerContainerSize(inner);
    // Reads back the size in force, which need not be the one asked for, so the items are placed
    // against the real container.
    inner = innerContainer_->getContentSize();

    // The y axis points up, so a column starts at the top and the cursor falls. With an inner
    // height of 200, a top padding of 10, items 40 high and a margin of 5, the first corner is at
    // 150 and the cursor moves from 190 to 145.
    float cursor = vertical ? inner.height - top : left;
    for (Widget* item : items_) {
        const Rect box = item->getBoundingBox();
        Vec2 corner;  // where the box's bottom-left goes
        if (vertical) {
            corner.y = cursor - box.size.height;
            corner.x = gravity_ == Gravity::LEFT    ? left
                       : gravity_ == Gravity::RIGHT ? inner.width - right - box.size.width
                                                    : (inner.width - box.size.width) / 2;
            cursor -= box.size.height + margin_;
        } else {
            corner.x = cursor;
            corner.y = gravity_ == Gravity::TOP      ? inner.height - top - box.size.height
                       : gravity_ == Gravity::BOTTOM ? bottom
                                                     : (inner.height - box.size.height) / 2;
            cursor += box.size.width + margin_;
        }
        // Shifts the item by the distance between its box and the target, which works whatever its
        // anchor or scale. A box at (10, 20) bound for (0, 150) moves the position by (-10, 130).
        item->setPosition(item->getPosition() + (corner - box.origin));
    }
}

// --- selection

ssize_t ListView::itemIndexHolding(const Node* node) const {
    // Climbs until the node is a direct child of the inner container. A child that is not a listed
    // item gives -1, as does a node outside the container.
    for (; node; node = node->getParent()) {
        if (node->getParent() == innerContainer_) return getIndex(dynamic_cast<Widget*>(const_cast<Node*>(node)));
    }
    return -1;
}

void ListView::selectedItemEvent(EventType event) {
    // The handler may drop the last other reference to the list, or replace the callback, so both
    // are held locally during the call.
    RefPtr<ListView> self(this);
    if (auto callback = listCallback_) callback(this, event);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (!touchEnabled_ || event == TouchEventType::MOVED) return;
    const ssize_t index = itemIndexHolding(sender);
    // Recorded before the highlight test, so the index changes even when no event is sent.
    if (index >= 0) curSelectedIndex_ = index;
    // A sender that lost its highlight was scrolled away or left: no selection.
    if (index < 0 || !sender->isHighlighted() || sender->isTouchLostToScroll()) return;
    if (event == TouchEventType::BEGAN)
        selectedItemEvent(EventType::ON_SELECTED_ITEM_START);
    else if (event == TouchEventType::ENDED)
        selectedItemEvent(EventType::ON_SELECTED_ITEM_END);
}

// A touch on an item that takes no touches of its own reaches the list itself.
bool ListView::onTouchBegan(Touch* touch, Event* event) {
    // Forgets the previous touch, also when the base class turns this one down.
    pressedItem_ = -1;
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isVisible() && items_[i]->hitTest(touch->getLocation())) {
            pressedItem_ = curSelectedIndex_ = static_cast<ssize_t>(i);
            // The loop stops right after this call, so a handler may change the items. The first
            // visible item hit, in list order, wins.
            selectedItemEvent(EventType::ON_SELECTED_ITEM_START);
            break;
        }
    }
    return true;
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
    // Worked out before the base class finishes the touch and reported after it. The item is
    // looked up again because the list may have changed since the touch began.
    const bool tapped = pressedItem_ >= 0 && !scrolledByTouch_ && getItem(pressedItem_) &&
                        getItem(pressedItem_)->hitTest(touch->getLocation());
    pressedItem_ = -1;
    ScrollView::onTouchEnded(touch, event);
    if (tapped) selectedItemEvent(EventType::ON_SELECTED_ITEM_END);
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    // No end event follows a cancelled touch, though curSelectedIndex_ keeps the item.
    pressedItem_ = -1;
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace eng::ui
