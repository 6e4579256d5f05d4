#pragma once
// A table view: a scroll view whose cells come from a data source, one after another along its
// direction. Only the cells in view are kept; a cell that scrolls out goes to a free list, from
// which the data source takes it back (dequeueCell) for another index. A tap on a cell (a touch
// that did not scroll) is told to the delegate.
#include <map>
#include <vector>

#include "ui/extension/ScrollView.h"

namespace eng::extension {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }
    virtual void reset() { idx_ = -1; }

private:
    long idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    virtual Size tableCellSizeForIndex(TableView* table, long idx) { return cellSizeForTable(table); }
    // A cell for the index: a new one, or one from dequeueCell. Null leaves the place empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Neither the data source nor the delegate is owned.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool initWithViewSize(Size viewSize);

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) {
        tableDelegate_ = delegate;
        ScrollView::setDelegate(delegate);
    }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source afresh: every cell goes to the free list, the view returns to the start.
    void reloadData();
    TableViewCell* dequeueCell();                // a free cell (retained by the caller's parent), or null
    TableViewCell* cellAtIndex(long idx) const;  // the cell shown for the index, or null
    void updateCellAtIndex(long idx);
    long numberOfCells() const { return cellCount_; }
    Vec2 offsetFromIndex(long idx) const;  // the cell's bottom-left in the container
    size_t freeCellCount() const { return freeCells_.size(); }
    std::vector<long> shownIndices() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    TableView() = default;

protected:
    void didScroll() override;
    void updateContentSize();
    void showCellsInView();
    void recycle(long idx);
    long indexAt(Vec2 containerPoint) const;
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    long cellCount_ = 0;
    std::vector<float> starts_;  // each cell's start along the direction, and the end after the last
    std::map<long, RefPtr<TableViewCell>> shown_;
    std::vector<RefPtr<TableViewCell>> freeCells_;
    RefPtr<TableViewCell> touchedCell_;
    bool laying_ = false;  // inside showCellsInView: a data source that scrolls waits
};

}  // namespace eng::extension
