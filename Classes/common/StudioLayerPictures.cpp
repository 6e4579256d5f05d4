// Swapping the picture of a named node of a studio layer.
#include "common/StudioLayer.h"
#include "eng.h"

namespace {

// Both the normal and the pressed state get the same picture. The button is loaded by file path,
// so a null texture or one without a path leaves it as it was.
void loadButtonPictures(eng::ui::Button* button, eng::Texture2D* texture) {
    if (!texture || texture->getPath().empty()) return;
    button->loadTextureNormal(texture->getPath(), eng::ui::Widget::TextureResType::LOCAL);
    button->loadTexturePressed(texture->getPath(), eng::ui::Widget::TextureResType::LOCAL);
}

}  // namespace

// A file found under this name wins over a cached sprite frame of the same name, and if that file
// fails to load the cache is not tried. With neither, the node keeps its picture.
void StudioLayer::changeNode(const std::string& name, const std::string& picture) {
    if (eng::FileUtils::getInstance()->isFileExist(picture)) {
        // The sprite only carries its frame to the overloads below; it is not added to the tree.
        if (eng::Sprite* sprite = eng::Sprite::create(picture)) changeNode(name, sprite);
        return;
    }
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture))
        changeNode(name, frame);
}

void StudioLayer::changeNode(const std::string& name, eng::Sprite* sprite) {
    if (sprite) changeNode(name, sprite->getSpriteFrame());
}

void StudioLayer::changeNode(const std::string& name, eng::SpriteFrame* frame) {
    if (!frame) return;
    eng::Node* node = getNodeByName(name);
    // A dynamic_cast of null gives null, so an unknown name falls through all three tests and
    // changes nothing, as does a node of another type.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node))
        sprite->setSpriteFrame(frame);
    else if (auto* image = dynamic_cast<eng::ui::ImageView*>(node))
        image->loadTexture(frame);
    else if (auto* button = dynamic_cast<eng::ui::Button*>(node))
        loadButtonPictures(button, frame->getTexture());
}

void StudioLayer::changeNode(const std::string& name, eng::Texture2D* texture) {
    if (!texture) return;
    eng::Node* node = getNodeByName(name);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node))
        sprite->setTexture(texture);
    else if (auto* image = dynamic_cast<eng::ui::ImageView*>(node))
        image->loadTexture(texture);
    else if (auto* button = dynamic_cast<eng::ui::Button*>(node))
        loadButtonPictures(button, texture);
}
