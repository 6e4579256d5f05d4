#pragma once
// A scroll view that lines its items up (a column or a row) with a margin between them and
// padding around them, and reports which item a tap selects: ON_SELECTED_ITEM_START when the
// touch begins on an item (or a widget inside one), ON_SELECTED_ITEM_END when it is released
// there without scrolling.
#include <functional>
#include <vector>

#include "ui/ScrollView.h"

namespace eng::ui {

class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    using ListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();
    bool init() override;
    ~ListView() override;
    const char* getDescription() const override { return "ListView"; }

    // --- items: widgets, retained, laid out at once
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);  // past the end appends
    void removeItem(ssize_t index);                      // out of range: nothing
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;  // null out of range
    const std::vector<Widget*>& getItems() const { return items_; }
    ssize_t getIndex(Widget* item) const;  // -1 when not an item

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setPadding(float left, float top, float right, float bottom);
    void setLeftPadding(float padding);
    void setTopPadding(float padding);
    void setRightPadding(float padding);
    void setBottomPadding(float padding);
    float getLeftPadding() const { return padding_.origin.x; }
    float getTopPadding() const { return padding_.origin.y; }
    float getRightPadding() const { return padding_.size.width; }
    float getBottomPadding() const { return padding_.size.height; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setDirection(Direction direction) override;
    void setContentSize(const Size& size) override;
    // Lays the items out again: after an item changed its size or scale.
    void refreshView();

    // The item of the last touch that began on one; -1 before any.
    ssize_t getCurSelectedIndex() const { return curSelectedIndex_; }
    void addEventListener(ListViewCallback callback) { listCallback_ = std::move(callback); }
    using ScrollView::addEventListener;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    ListView() = default;

protected:
    ssize_t itemIndexHolding(const Node* node) const;  // the item that is or holds the node
    void selectedItemEvent(EventType event);

    std::vector<Widget*> items_;  // retained
    float margin_ = 0;
    Rect padding_;  // left, top, right, bottom
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    ssize_t curSelectedIndex_ = -1;
    ssize_t pressedItem_ = -1;  // the item under the list's own touch
    ListViewCallback listCallback_;
};

}  // namespace eng::ui
