/*
 * Stands between the engine's table view and a ViewAdapter, as the table's data source and
 * delegate. Items travel from getItem into a cell and, when the cell is recycled, out of it and
 * back through recycle. ITEM_TAG is how the later callbacks find the item in its cell.
 */
#include "kit/MyTableView.h"

MyTableView* MyTableView::create(const eng::Size& size) { return eng::create<MyTableView>(size); }

bool MyTableView::init(const eng::Size& size) {
    table_ = eng::extension::TableView::create(this, size);
    if (!table_) return false;
    table_->setDelegate(this);
    table_->setVerticalFillOrder(eng::extension::TableView::VerticalFillOrder::TOP_DOWN);
    setContentSize(size);
    addChild(table_);
    return true;
}

void MyTableView::setAdapter(ViewAdapter* adapter) {
    eng::RefPtr<ViewAdapter> next(adapter);
    // First the cells in view hand their items back to the adapter they came from.
    replacing_ = true;
    // With replacing_ set the table is told it has 0 cells, while adapter_ is still the old
    // adapter, so tableCellWillRecycle returns the items there.
    table_->reloadData();
    replacing_ = false;
    adapter_ = next;
    table_->reloadData();
}

long MyTableView::numberOfCellsInTableView(eng::extension::TableView*) {
    return adapter_ && !replacing_ ? adapter_->getCount() : 0;
}

eng::Size MyTableView::tableCellSizeForIndex(eng::extension::TableView*, long idx) {
    return adapter_ ? adapter_->getItemSize(idx) : eng::Size::ZERO;
}

eng::extension::TableViewCell* MyTableView::tableCellAtIndex(eng::extension::TableView* table, long idx) {
    // A reused cell can take a new item because tableCellWillRecycle removed the old one.
    eng::extension::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = eng::extension::TableViewCell::create();
    if (!adapter_) return cell;
    const eng::Size size = adapter_->getItemSize(idx);
    cell->setContentSize(size);
    if (eng::Node* item = adapter_->getItem(idx)) {
        item->setPosition(size.width / 2, size.height / 2);
        item->setTag(ITEM_TAG);
        cell->addChild(item);
    }
    return cell;
}

void MyTableView::tableCellTouched(eng::extension::TableView*, eng::extension::TableViewCell* cell) {
    if (adapter_) adapter_->itemClick(cell->getChildByTag(ITEM_TAG), cell->getIdx());
}

void MyTableView::tableCellWillRecycle(eng::extension::TableView*, eng::extension::TableViewCell* cell) {
    eng::Node* item = cell->getChildByTag(ITEM_TAG);
    if (!item) return;
    // Keeps the item alive between leaving the cell and reaching the adapter, since the cell may
    // hold the last reference.
    eng::RefPtr<eng::Node> held(item);
    cell->removeChild(item);
    if (adapter_) adapter_->recycle(item, cell->getIdx());
}
