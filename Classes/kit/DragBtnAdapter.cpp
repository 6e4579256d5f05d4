/*
 * Builds draggable list items and pairs them with limit shapes by index: item 2 takes shape 2.
 */
#include "kit/DragBtnAdapter.h"

#include "common/list/MoveSprite.h"

namespace QTP {

DragBtnAdapter* DragBtnAdapter::create(const std::vector<std::string>& paths) {
    return eng::create<DragBtnAdapter>(paths);
}

// Replaces the whole list; items built before are not touched.
void DragBtnAdapter::setRects(const std::vector<ZRPolygon*>& shapes) { shapes_.assign(shapes.begin(), shapes.end()); }

ZRPolygon* DragBtnAdapter::getRect(unsigned long index) const {
    return index < shapes_.size() ? shapes_[index].get() : nullptr;
}

EventSprite* DragBtnAdapter::getItem(unsigned long index) {
    if (index >= filePath.size()) {
        eng::log("DragBtnAdapter: no item %lu in a list of %zu", index, filePath.size());
        return nullptr;
    }
    MoveSprite* item = MoveSprite::create(filePath[index]);
    if (!item) return nullptr;
    item->setName(filePath[index]);
    // A null shape, or a shape list shorter than the pictures, skips both calls.
    if (ZRPolygon* shape = getRect(index)) {
        item->setMoveType(kMoveBackOutside);
        item->setRect(shape);
    }
    return item;
}

}  // namespace QTP
