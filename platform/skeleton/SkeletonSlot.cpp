/*
 * Shows one picture of a slot, or none, through a sprite that the armature display owns. The
 * constructor and later switches share setDisplayIndex, where the index picks a picture name, the
 * atlas turns the name into a rectangle, and the sprite gets a frame cut from the atlas texture.
 */
#include "skeleton/SkeletonSlot.h"

#include "core/Log.h"
#include "render/SpriteFrame.h"
#include "scene/Sprite.h"
#include "skeleton/detail/TextureAtlasData.h"

namespace eng {

SkeletonSlot::SkeletonSlot(const SkeletonSlotData& data, TextureAtlasData* atlas, Node* armatureDisplay, int zOrder)
    : data_(data), atlas_(atlas), display_(Sprite::create()) {
    display_->setName(data_.name);
    display_->setPosition(data_.position);
    armatureDisplay->addChild(display_, zOrder);
    // Last, because the setter needs the sprite; it also catches an index from the data that is
    // out of range.
    setDisplayIndex(data_.displayIndex);
}

const std::string& SkeletonSlot::getDisplayName() const {
    static const std::string none;
    return displayIndex_ >= 0 ? data_.displays[displayIndex_] : none;
}

void SkeletonSlot::setDisplayIndex(int index) {
    if (index < -1 || index >= static_cast<int>(data_.displays.size())) {
        logError("SkeletonSlot: slot \"%s\" has no picture %d; it shows none", data_.name.c_str(), index);
        index = -1;
    }
    displayIndex_ = index;
    display_->setVisible(index >= 0);
    if (index < 0) return;
    const std::string& picture = data_.displays[index];
    const SubTextureData* piece = atlas_ ? atlas_->getSubTexture(picture) : nullptr;
    Texture2D* texture = piece ? atlas_->getTexture() : nullptr;
    // A slot without an atlas, an unknown picture name and a texture that failed to load all end
    // here. The index stays as set, so getDisplayName still names the picture while the sprite is
    // emptied of its old one.
    if (!texture) {
        logError("SkeletonSlot: no picture \"%s\" for slot \"%s\" in the texture atlas", picture.c_str(),
                 data_.name.c_str());
        display_->setTexture(nullptr);
        display_->setTextureRect(Rect::ZERO);
        return;
    }
    display_->setSpriteFrame(SpriteFrame::createWithTexture(texture, piece->rect));
}

}  // namespace eng
