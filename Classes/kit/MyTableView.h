#pragma once
// A table of pictures from a ViewAdapter: the engine's table view asks this node for its cells,
// which hold the adapter's items; a cell that scrolls away hands its item back to the adapter,
// and a tapped cell runs the adapter's item click.
#include "eng.h"
#include "kit/ViewAdapter.h"

class MyTableView : public eng::Node,
                    public eng::extension::TableViewDataSource,
                    public eng::extension::TableViewDelegate {
public:
    static constexpr int ITEM_TAG = 1;

    static MyTableView* create(const eng::Size& size);
    using eng::Node::init;
    bool init(const eng::Size& size);

    void setAdapter(ViewAdapter* adapter);  // retained; the table asks it afresh
    ViewAdapter* getAdapter() const { return adapter_.get(); }
    eng::extension::TableView* getTableView() const { return table_; }

    long numberOfCellsInTableView(eng::extension::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::extension::TableView* table, long idx) override;
    eng::extension::TableViewCell* tableCellAtIndex(eng::extension::TableView* table, long idx) override;
    void tableCellTouched(eng::extension::TableView* table, eng::extension::TableViewCell* cell) override;
    void tableCellWillRecycle(eng::extension::TableView* table, eng::extension::TableViewCell* cell) override;

    MyTableView() = default;

private:
    eng::RefPtr<ViewAdapter> adapter_;
    eng::extension::TableView* table_ = nullptr;  // a child
    bool replacing_ = false;
};
