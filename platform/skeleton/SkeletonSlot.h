#pragma once
// A slot of an armature: a list of pictures of which one (or none) shows, in a sprite of its own
// that is a child of the armature display. Animations here never change a slot's display index.
#include <string>
#include <vector>

#include "core/Ref.h"
#include "skeleton/SkeletonData.h"

namespace eng {

class Node;
class Sprite;
class TextureAtlasData;

class SkeletonSlot {
public:
    // The slot's sprite is made and added to the armature display here.
    SkeletonSlot(const SkeletonSlotData& data, TextureAtlasData* atlas, Node* armatureDisplay, int zOrder);

    const std::string& getName() const { return data_.name; }
    int getDisplayIndex() const { return displayIndex_; }
    // -1 shows nothing; an index past the slot's pictures shows nothing too, with a log line.
    void setDisplayIndex(int index);
    const std::vector<std::string>& getDisplayNames() const { return data_.displays; }
    const std::string& getDisplayName() const;       // the picture shown; "" when none
    Sprite* getDisplay() const { return display_; }  // hidden while the slot shows nothing

private:
    SkeletonSlotData data_;
    RefPtr<TextureAtlasData> atlas_;
    Sprite* display_;  // owned by the armature display as its child
    int displayIndex_ = -1;
};

}  // namespace eng
