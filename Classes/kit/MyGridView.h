#pragma once
// The icon list as a grid: the adapter's items in rows of a fixed number of columns, first item at
// the top left, each in a cell of the item size.
#include "common/list/MyScollView.h"

namespace QTP {

class MyGridView : public MyScollView {
public:
    static MyGridView* create() { return create(200, 200); }
    static MyGridView* create(float width, float height);

    void setRow(int rows) { rows_ = rows; }
    void setCol(int columns) { columns_ = columns; }
    void setSize(float width, float height) { setViewSize({width, height}); }
    void setItemSize(const eng::Size& size) { itemSize_ = size; }
    void setAdapter(MyBaseAdapter* adapter) override;

    int columnsFor(size_t count) const;  // the columns a list of that many items is laid out in

private:
    int rows_ = 0;
    int columns_ = 0;  // 0: as many as the rows leave, or one row of all
    eng::Size itemSize_;
};

}  // namespace QTP
