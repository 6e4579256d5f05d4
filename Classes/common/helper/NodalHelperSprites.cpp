// Sprites made from picture files and frames, clipped copies and a read of one pixel.
#include "common/helper/NodalHelper.h"
#include "eng.h"

eng::Sprite* NodalHelper::AddSprite(const std::string& file, eng::Node* parent, int zOrder, int tag) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (sprite && parent) parent->addChild(sprite, zOrder, tag);
    return sprite;
}

eng::Sprite* NodalHelper::AddSpriteByFrame(const std::string& frameName, eng::Node* parent, int zOrder, int tag) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
    if (sprite && parent) parent->addChild(sprite, zOrder, tag);
    return sprite;
}

eng::Sprite* NodalHelper::spriteCreateWithNoCache(const std::string& file) {
    std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    eng::Image* image = eng::Image::createWithImageFile(path);
    if (!image) return nullptr;
    // Building the texture straight from the image goes round the texture cache, so each call
    // reads the file again and two sprites of one file share no texture.
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

eng::Sprite* NodalHelper::AddSpriteNoCache(const std::string& file, eng::Node* parent, int zOrder, int tag) {
    eng::Sprite* sprite = spriteCreateWithNoCache(file);
    if (sprite && parent) parent->addChild(sprite, zOrder, tag);
    return sprite;
}

eng::MenuItemSprite* NodalHelper::menuItemSprite(const std::string& file) {
    eng::Sprite* normal = eng::Sprite::create(file);
    // A second sprite is needed because the grey tint belongs to a sprite, and the normal look
    // must keep its own colour.
    eng::Sprite* pressed = eng::Sprite::create(file);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(eng::Color3B::GRAY);
    return eng::MenuItemSprite::create(normal, pressed);
}

eng::MenuItemSprite* NodalHelper::menuItemScaleSprite(const std::string& file) {
    eng::Sprite* normal = eng::Sprite::create(file);
    eng::Sprite* pressed = eng::Sprite::create(file);
    if (!normal || !pressed) return nullptr;
    pressed->setScale(PRESSED_SCALE);
    return eng::MenuItemSprite::create(normal, pressed);
}

eng::Sprite* NodalHelper::changeClip(eng::Node* node, eng::Sprite* stencil, float alphaThreshold) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return nullptr;
    // Taken before the clipping node is added; otherwise that node would be moved into the copy,
    // its own descendant.
    std::vector<eng::RefPtr<eng::Node>> children(sprite->getChildren().begin(), sprite->getChildren().end());
    // With cascading on, the zero opacity set below would also hide the clipped copy.
    sprite->setCascadeOpacityEnabled(false);
    std::string name = sprite->getName();
    sprite->setName("");
    sprite->setOpacity(0);

    eng::Vec2 centre = getNodeCenterLocal(sprite);
    auto* clip = eng::ClippingNode::create();
    sprite->addChild(clip);
    clip->setAlphaThreshold(alphaThreshold);
    // Without a stencil the sprite's own picture cuts the copy, by its alpha against the
    // threshold. A given stencil keeps its position, read in the sprite's local space.
    if (!stencil) {
        stencil = eng::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        stencil->setPosition(centre);
    }
    clip->setStencil(stencil);

    eng::Sprite* copy = eng::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setPosition(centre);
    clip->addChild(copy);
    // The copy takes over the name, so a search by name finds it instead of the hidden frame.
    copy->setName(name);
    for (auto& child : children) {
        // Cleanup ends the child's running actions and schedules; the snapshot's reference keeps
        // it alive between the two parents.
        child->removeFromParentAndCleanup(true);
        copy->addChild(child.get());
    }
    return copy;
}

uint8_t NodalHelper::getPixelAt(const eng::Vec2& local, eng::Node* node) {
    eng::Vec2 anchor = node->getAnchorPoint(), position = node->getPosition();
    // Shifts the node so that the local point lands on (1, 1), the middle of the 2 by 2 target:
    // for local (30, 40) the position becomes (-29, -39).
    node->setPosition(1 - local.x, 1 - local.y);
    // Clipping nodes below the node need the stencil bits to draw correctly.
    auto* texture = eng::RenderTexture::create(2, 2, eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    texture->beginWithClear(0, 0, 0, 0);
    texture->visit(node);
    texture->end();
    // Drawing is queued, so it has to be run here before the pixels are read.
    eng::Renderer::getInstance()->render();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    eng::Image* image = texture->newImage();  // ours to release
    if (!image) return 0;
    uint8_t alpha = image->getPixel(0, 0).a;
    // The neighbour is asked when the first pixel is fully transparent.
    if (!alpha) alpha = image->getPixel(1, 0).a;
    image->release();
    return alpha;
}
