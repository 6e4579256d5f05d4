#include "common/list/MyBaseAdapter.h"

namespace QTP {

MyBaseAdapter* MyBaseAdapter::create() { return create({}); }

MyBaseAdapter* MyBaseAdapter::create(const std::vector<std::string>& paths) {
    auto* adapter = new (std::nothrow) MyBaseAdapter();
    if (!adapter) return nullptr;
    adapter->filePath = paths;
    adapter->autorelease();
    return adapter;
}

EventSprite* MyBaseAdapter::getItem(unsigned long index) {
    if (index >= filePath.size()) {
        eng::log("MyBaseAdapter: no item %lu in a list of %zu", index, filePath.size());
        return nullptr;
    }
    return EventSprite::create(filePath[index]);
}

}  // namespace QTP
