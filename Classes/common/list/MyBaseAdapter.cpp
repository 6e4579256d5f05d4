/*
 * Makes a new sprite from the stored path at each getItem call, so asking twice for one index
 * gives two separate sprites.
 */
#include "common/list/MyBaseAdapter.h"

namespace QTP {

MyBaseAdapter* MyBaseAdapter::create() { return create({}); }

MyBaseAdapter* MyBaseAdapter::create(const std::vector<std::string>& paths) {
    return eng::create<MyBaseAdapter>(paths);
}

EventSprite* MyBaseAdapter::getItem(unsigned long index) {
    if (index >= filePath.size()) {
        eng::log("MyBaseAdapter: no item %lu in a list of %zu", index, filePath.size());
        return nullptr;
    }
    return EventSprite::create(filePath[index]);
}

}  // namespace QTP
