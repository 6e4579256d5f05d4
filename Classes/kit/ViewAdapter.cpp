/*
 * Turns a list of picture paths into sprites for a view, one per index. With recycling on,
 * recycle() takes a sprite off its parent and puts it in pool_, and getItem() gives it out again
 * with another picture before making a new one.
 */
#include "kit/ViewAdapter.h"

ViewAdapter* ViewAdapter::create(const std::vector<std::string>& paths) { return eng::create<ViewAdapter>(paths); }

eng::Node* ViewAdapter::getItem(long index) {
    if (index < 0 || index >= getCount()) {
        eng::log("ViewAdapter: no item %ld in a list of %ld", index, getCount());
        return nullptr;
    }
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(paths_[index]);
    if (!texture) {
        eng::log("ViewAdapter: no picture \"%s\"", paths_[index].c_str());
        return nullptr;
    }
    if (recycleTexture_ && !pool_.empty()) {
        eng::Sprite* sprite = pool_.back().get();
        // Taken before pop_back() drops the pool's reference, which may be the last one.
        sprite->retain();
        sprite->autorelease();  // the caller's, as a made one would be
        pool_.pop_back();
        sprite->setTexture(texture);
        // The sprite still has the rectangle of its former picture, which may have had another
        // size.
        sprite->setTextureRect({eng::Vec2::ZERO, texture->getContentSize()});
        return sprite;
    }
    return eng::Sprite::createWithTexture(texture);
}

eng::Size ViewAdapter::getItemSize(long index) {
    // Counts only when both sides are above 0; otherwise the picture is loaded to measure it.
    if (itemSize_.width > 0 && itemSize_.height > 0) return itemSize_;
    if (index < 0 || index >= getCount()) return eng::Size::ZERO;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(paths_[index]);
    return texture ? texture->getContentSize() : eng::Size::ZERO;
}

void ViewAdapter::recycle(eng::Node* item, long) {
    auto* sprite = dynamic_cast<eng::Sprite*>(item);
    if (!recycleTexture_ || !sprite) return;
    sprite->removeFromParent();
    sprite->setPosition(eng::Vec2::ZERO);
    pool_.emplace_back(sprite);
}

void ViewAdapter::itemClick(eng::Node* item, long index) {
    eng::RefPtr<ViewAdapter> self(this);
    // Calls a copy, so the callback may set another one while it runs; self likewise keeps the
    // adapter alive until it returns.
    if (auto callback = itemClick_) callback(item, index);
}
