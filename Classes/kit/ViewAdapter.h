#pragma once
// The pictures of a book or table view: one path an item. Items are sprites; with recycled
// textures on, a sprite handed back through recycle is reused for the next item asked for.
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class ViewAdapter : public eng::Ref {
public:
    using ItemClick = std::function<void(eng::Node* item, long index)>;

    static ViewAdapter* create(const std::vector<std::string>& paths);
    bool init(const std::vector<std::string>& paths) {
        paths_ = paths;
        return true;
    }

    virtual long getCount() const { return static_cast<long>(paths_.size()); }
    // A sprite of the picture at the index; null (with a log line) outside the list or for a
    // picture that cannot be loaded.
    virtual eng::Node* getItem(long index);
    // The size set for all items, else the picture's own (zero outside the list).
    virtual eng::Size getItemSize(long index);
    void setItemSize(const eng::Size& size) { itemSize_ = size; }
    // The view is done with the item shown for the index.
    virtual void recycle(eng::Node* item, long index);
    void setRecycleTexture(bool recycle) { recycleTexture_ = recycle; }
    bool isRecycleTexture() const { return recycleTexture_; }
    size_t recycledCount() const { return pool_.size(); }

    void setItemClick(ItemClick callback) { itemClick_ = std::move(callback); }
    void itemClick(eng::Node* item, long index);
    const std::vector<std::string>& getPaths() const { return paths_; }

    ViewAdapter() = default;

protected:
    std::vector<std::string> paths_;
    eng::Size itemSize_;
    bool recycleTexture_ = false;
    std::vector<eng::RefPtr<eng::Sprite>> pool_;
    ItemClick itemClick_;
};
