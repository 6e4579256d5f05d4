#pragma once
// The source of an icon list's items: one picture path per item, and what a tap on an item does.
// Adapters of the decoration steps derive from it and dress the items that getItem makes.
#include <functional>
#include <string>
#include <vector>

#include "common/list/EventSprite.h"

namespace QTP {

class MyScollView;

class MyBaseAdapter : public eng::Ref {
public:
    using ItemClick = std::function<void(EventSprite* item, unsigned long index, MyScollView* list)>;

    static MyBaseAdapter* create();
    static MyBaseAdapter* create(const std::vector<std::string>& paths);

    // A new item from the picture at the index; none (with a log line) past the end or when the
    // picture cannot be loaded.
    virtual EventSprite* getItem(unsigned long index);
    virtual unsigned long getCount() { return static_cast<unsigned long>(filePath.size()); }
    virtual void setItemClick(ItemClick callback) { itemClick_ = std::move(callback); }
    virtual ItemClick getItemClick() { return itemClick_; }
    virtual void setMyScollView(MyScollView* list) { list_ = list; }

    std::vector<std::string> getFilePath() const { return filePath; }
    MyScollView* getMyScollView() const { return list_; }

    bool init(const std::vector<std::string>& paths) {
        filePath = paths;
        return true;
    }

    // Filled directly by whoever makes the adapter.
    std::vector<std::string> filePath;

    MyBaseAdapter() = default;

protected:
    ItemClick itemClick_;
    MyScollView* list_ = nullptr;  // not owned: the list owns its adapter
};

}  // namespace QTP
