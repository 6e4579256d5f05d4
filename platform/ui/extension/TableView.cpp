/*
 * Lays cells along one axis by running sums of their sizes and keeps only those that overlap the
 * view in the container. reloadData rebuilds the sums in starts_; after that each offset change
 * arrives in didScroll, and showCellsInView recycles the cells that left and asks the data source
 * for those that came in. A cell is held by shown_ while in view and by freeCells_ afterwards,
 * until dequeueCell hands it out again. The touch handlers wrap those of the scroll view and use
 * touchedCell_ to tell a tap from a scroll.
 */
#include "ui/extension/TableView.h"

#include <algorithm>

#include "input/Touch.h"

namespace eng::extension {

TableViewCell* TableViewCell::create() { return eng::create<TableViewCell>(); }

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(viewSize)) {
        table->dataSource_ = dataSource;
        table->autorelease();
        table->reloadData();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(Size viewSize) {
    if (!ScrollView::initWithViewSize(viewSize)) return false;
    // The layout treats any direction other than HORIZONTAL as vertical.
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    reloadData();
}

void TableView::reloadData() {
    // The indices are copied first because recycle erases from shown_.
    std::vector<long> shown;
    for (const auto& entry : shown_) shown.push_back(entry.first);
    for (long idx : shown) recycle(idx);
    cellCount_ = dataSource_ ? std::max(0L, dataSource_->numberOfCellsInTableView(this)) : 0;
    // Holds one entry more than there are cells: sizes 40, 60 and 50 give 0, 40, 100, 150.
    // Negative sizes count as zero, so the entries never decrease.
    starts_.assign(1, 0.0f);
    const bool horizontal = direction_ == Direction::HORIZONTAL;
    for (long i = 0; i < cellCount_; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        starts_.push_back(starts_.back() + std::max(0.0f, horizontal ? size.width : size.height));
    }
    updateContentSize();
}

void TableView::updateContentSize() {
    const float length = starts_.back();
    if (direction_ == Direction::HORIZONTAL) {
        setContentSize({length, viewSize_.height});
        setContentOffset({0, 0});
    } else {
        // The size must be set before the offset, which may be clamped against it. Running down, a
        // length of 500 in a view 200 high starts at -300, and a length of 150 at 50, with its top
        // at the view's top.
        setContentSize({viewSize_.width, length});
        // The first cell in view: at the top when the cells run down.
        setContentOffset(fillOrder_ == VerticalFillOrder::TOP_DOWN ? Vec2{0, viewSize_.height - length} : Vec2{0, 0});
    }
    showCellsInView();
}

Vec2 TableView::offsetFromIndex(long idx) const {
    if (idx < 0 || idx >= cellCount_) return Vec2::ZERO;
    if (direction_ == Direction::HORIZONTAL) return {starts_[idx], 0};
    // Counted from the top, a cell's bottom edge is where the next one starts. With sizes 40, 60
    // and 50, cell 0 lies at 110 and cell 2 at 0.
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) return {0, starts_.back() - starts_[idx + 1]};
    return {0, starts_[idx]};
}

// Each cell owns its start but not its end, so a shared edge belongs to the later cell. Outside
// them all the result is -1, for which cellAtIndex finds nothing.
long TableView::indexAt(Vec2 point) const {
    const float along = direction_ == Direction::HORIZONTAL         ? point.x
                        : fillOrder_ == VerticalFillOrder::TOP_DOWN ? starts_.back() - point.y
                                                                    : point.y;
    for (long i = 0; i < cellCount_; ++i)
        if (along >= starts_[i] && along < starts_[i + 1]) return i;
    return -1;
}

void TableView::didScroll() {
    // Done before the delegate is told, so that it finds the cells for the new offset.
    showCellsInView();
    ScrollView::didScroll();
}

void TableView::showCellsInView() {
    // Data source and delegate calls below may scroll the table and come back here; the nested
    // call returns, leaving shown_ to the outer one.
    if (laying_ || !container_ || starts_.empty()) return;
    laying_ = true;
    RefPtr<TableView> self(this);
    // The part of the container in view, along the direction, in the data source's order.
    const Vec2 offset = getContentOffset();
    float from, to;
    if (direction_ == Direction::HORIZONTAL) {
        from = -offset.x;
        to = from + viewSize_.width;
    } else {
        const float bottom = -offset.y, top = bottom + viewSize_.height;
        if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
            // Turns container heights into distances from the top. With length 500, view 200 and
            // offset -300, the view covers 300 to 500, which becomes 0 to 200.
            from = starts_.back() - top;
            to = starts_.back() - bottom;
        } else {
            from = bottom;
            to = top;
        }
    }
    // Filled in ascending order, as the binary search below requires. A cell that merely touches
    // the view's edge is left out.
    std::vector<long> wanted;
    for (long i = 0; i < cellCount_; ++i)
        if (starts_[i + 1] > from && starts_[i] < to) wanted.push_back(i);
    std::vector<long> gone;
    for (const auto& entry : shown_)
        if (!std::binary_search(wanted.begin(), wanted.end(), entry.first)) gone.push_back(entry.first);
    // Recycled before new cells are requested, so dequeueCell can supply them in this same pass.
    for (long idx : gone) recycle(idx);
    for (long idx : wanted) {
        if (shown_.count(idx) || !dataSource_) continue;
        RefPtr<TableViewCell> cell(dataSource_->tableCellAtIndex(this, idx));
        // The index stays out of shown_, so the data source is asked again at the next pass.
        if (!cell) continue;
        cell->setIdx(idx);
        cell->setAnchorPoint(Vec2::ZERO);
        cell->setPosition(offsetFromIndex(idx));
        if (cell->getParent() != container_) {
            cell->removeFromParent();
            container_->addChild(cell.get());
        }
        shown_[idx] = cell;
    }
    laying_ = false;
}

void TableView::recycle(long idx) {
    auto it = shown_.find(idx);
    if (it == shown_.end()) return;
    // Keeps the cell alive once shown_ and the container let go of it. The delegate is told before
    // the reset, while the cell still has its index.
    RefPtr<TableViewCell> cell = it->second;
    shown_.erase(it);
    if (touchedCell_.get() == cell.get()) unhighlight();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell.get());
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    freeCells_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.back().get();
    // The free list may hold the last reference, so the cell is kept for the caller before it is
    // popped.
    cell->retain();
    cell->autorelease();
    freeCells_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    auto it = shown_.find(idx);
    return it != shown_.end() ? it->second.get() : nullptr;
}

// Replaces the cell only if it is in view. Sizes are not asked for again; a changed size needs
// reloadData.
void TableView::updateCellAtIndex(long idx) {
    if (idx < 0 || idx >= cellCount_) return;
    recycle(idx);
    showCellsInView();
}

std::vector<long> TableView::shownIndices() const {
    std::vector<long> indices;
    for (const auto& entry : shown_) indices.push_back(entry.first);
    return indices;
}

void TableView::unhighlight() {
    RefPtr<TableViewCell> cell = std::move(touchedCell_);
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    if (touches_.size() == 1) {
        // Cells are placed in the container's space, so the touch is converted to that and not to
        // the view's.
        const long idx = indexAt(container_->convertToNodeSpace(touch->getLocation()));
        if (TableViewCell* cell = cellAtIndex(idx)) {
            touchedCell_ = cell;
            if (tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
        }
    } else {
        // A further finger takes the highlight away, and with it the chance of a tap.
        unhighlight();
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (touchMoved_) unhighlight();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<TableView> self(this);
    RefPtr<TableViewCell> tapped = touchedCell_;
    // Decided before the base handler runs, because that removes the touch and clears touchMoved_.
    const bool tap = tapped && !touchMoved_ && touches_.size() == 1;
    ScrollView::onTouchEnded(touch, event);
    unhighlight();
    // The unhighlight call may have made the delegate recycle the cell; one that has left the
    // container is not reported as tapped.
    if (tap && tableDelegate_ && tapped->getParent() == container_)
        tableDelegate_->tableCellTouched(this, tapped.get());
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    unhighlight();
}

}  // namespace eng::extension
