/*
 * Changes the picture of a sprite to a file or, if no such file exists, to a cached sprite frame
 * of that name. Nodes that are not sprites are refused with false.
 */
#include "studio/detail/NodePicture.h"

#include "render/SpriteFrameCache.h"
#include "scene/Sprite.h"
#include "storage/FileUtils.h"

namespace eng::studio {

bool setNodePicture(Node* node, const std::string& file) {
    if (!node || file.empty()) return false;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (FileUtils::getInstance()->isFileExist(file)) {
            sprite->setTexture(file);
            // An existing file may still give no texture, so success is read back from the sprite.
            return sprite->getTexture() != nullptr;
        }
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
            sprite->setSpriteFrame(frame);
            return true;
        }
    }
    return false;
}

}  // namespace eng::studio
