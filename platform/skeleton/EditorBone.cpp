/*
 * Builds a bone node from its data, places it and switches between its displays. init turns each
 * picture name into a hidden child sprite, then applies an empty pose and shows the set-up
 * display. The list of displays and the children must agree, and displayIndex_ decides which entry
 * is visible, so changes go through addDisplay and changeDisplayWithIndex.
 */
#include "skeleton/EditorBone.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"
#include "scene/Sprite.h"
#include "skeleton/EditorArmature.h"
#include "storage/FileUtils.h"

namespace eng {

EditorBone* EditorBone::create(const EditorBoneData& data) { return eng::create<EditorBone>(data); }

bool EditorBone::init(const EditorBoneData& data) {
    data_ = data;
    setName(data.name);
    setLocalZOrder(data.zOrder);
    for (const std::string& picture : data.displays) {
        Sprite* sprite = pictureSprite(picture);
        sprite->setVisible(false);
        addChild(sprite);
        displays_.push_back({picture, sprite});
    }
    // An empty pose puts the node at its set-up pose. The display is chosen last, since the index
    // is checked against the filled list; one past the end leaves every display hidden.
    setPose({});
    changeDisplayWithIndex(data.displayIndex);
    return true;
}

// The frame of that name, else the file; a picture that is neither draws nothing.
Sprite* EditorBone::pictureSprite(const std::string& pictureName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(pictureName))
        return Sprite::createWithSpriteFrame(frame);
    if (!pictureName.empty() && FileUtils::getInstance()->isFileExist(pictureName))
        if (Sprite* sprite = Sprite::create(pictureName)) return sprite;
    // A blank sprite is returned instead of null so that the missing picture still holds its index
    // and init can use the result unchecked.
    logError("EditorBone: no picture \"%s\", the display is blank", pictureName.c_str());
    return Sprite::create();
}

// Each call starts again from the set-up pose, so offsets do not pile up. Set-up x 10, rotation 15
// and scale 2 with a pose of x 5, rotation 15 and scale 0.5 give x 15, rotation 30 and scale 1.
void EditorBone::setPose(const EditorBonePose& pose) {
    pose_ = pose;
    const EditorBonePose& setUp = data_.pose;
    setPosition(setUp.position + pose.position);
    setRotation(setUp.rotation + pose.rotation);
    setScale(setUp.scale.x * pose.scale.x, setUp.scale.y * pose.scale.y);
}

AffineTransform EditorBone::getNodeToArmatureTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Goes outward one parent at a time and ends at the first parent that is not a bone, whose own
    // transform is left out.
    for (const EditorBone* bone = getParentBone(); bone; bone = bone->getParentBone())
        transform = transform.concat(bone->getNodeToParentTransform());
    return transform;
}

Node* EditorBone::getDisplay(int index) const {
    return index >= 0 && index < static_cast<int>(displays_.size()) ? displays_[index].node.get() : nullptr;
}

Sprite* EditorBone::getDisplaySprite(int index) const { return dynamic_cast<Sprite*>(getDisplay(index)); }

void EditorBone::changeDisplayWithIndex(int index) {
    if (index < -1 || index >= static_cast<int>(displays_.size())) return;
    displayIndex_ = index;
    for (size_t i = 0; i < displays_.size(); ++i) displays_[i].node->setVisible(static_cast<int>(i) == index);
}

void EditorBone::addDisplay(Node* display, int index) {
    if (!display) return;
    // The old parent may own the last reference, so this one keeps the node alive between
    // removeFromParent and addChild.
    RefPtr<Node> held(display);
    if (display->getParent() != this) {
        display->removeFromParent();
        addChild(display);
    }
    if (index >= 0 && index < static_cast<int>(displays_.size())) {
        // The replaced node leaves the children too, unless it is the very node being added.
        if (displays_[index].node.get() != display) removeChild(displays_[index].node.get());
        displays_[index] = {"", display};
    } else {
        displays_.push_back({"", display});
        index = static_cast<int>(displays_.size()) - 1;
    }
    // Adding does not change the chosen index. A replacement at the shown index appears at once;
    // an appended node starts hidden, as displayIndex_ lies below its index.
    display->setVisible(index == displayIndex_);
}

}  // namespace eng
