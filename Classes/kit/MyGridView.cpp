/*
 * Lays the adapter's items out in equal cells, row by row from the top left. takeItems fills
 * items_ and measures the largest item, which stands in for an item size left unset. The content
 * is then sized around the cells and scrolled to its top.
 */
#include "kit/MyGridView.h"

#include <algorithm>

namespace QTP {

MyGridView* MyGridView::create(float width, float height) { return eng::create<MyGridView>(width, height); }

// Ten items in 3 rows give (10 + 2) / 3 = 4 columns. The result is at least 1 even for an empty
// list, as setAdapter divides by it.
int MyGridView::columnsFor(size_t count) const {
    if (columns_ > 0) return columns_;
    const int n = std::max<int>(1, static_cast<int>(count));
    return rows_ > 0 ? (n + rows_ - 1) / rows_ : n;
}

void MyGridView::setAdapter(MyBaseAdapter* adapter) {
    float widest = 0, tallest = 0;
    if (!takeItems(adapter, widest, tallest)) return;
    const eng::Size cell{itemSize_.width > 0 ? itemSize_.width : widest,
                         itemSize_.height > 0 ? itemSize_.height : tallest};
    const int columns = columnsFor(items_.size());
    const int rows = (static_cast<int>(items_.size()) + columns - 1) / columns;
    const float width = marginLeft_ + columns * cell.width + (columns - 1) * space_ + marginRight_;
    const float height =
        std::max(viewSize_.height, marginBottom_ + rows * cell.height + std::max(0, rows - 1) * space_ + marginTop_);
    for (size_t i = 0; i < items_.size(); ++i) {
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        place(items_[i].get(), {marginLeft_ + column * (cell.width + space_) + cell.width / 2,
                                height - marginTop_ - row * (cell.height + space_) - cell.height / 2});
    }
    setContentSize({width, height});
    // With y upwards, a 500-point content in a 200-point view needs offset -300 to show its top.
    setContentOffset({0, viewSize_.height - height}, false);
}

}  // namespace QTP
