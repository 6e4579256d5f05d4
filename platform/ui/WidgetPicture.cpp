/*
 * Keeps one retained sprite for a widget and draws it by hand, stretched over a rectangle the
 * caller supplies. Loading by name remembers the name so the picture can be loaded again for a
 * copy, while show leaves the name empty and a copy goes through the sprite frame. Because the
 * sprite is outside the widget's children, draw sets its position, scale, opacity and colour
 * afresh each time.
 */
#include "ui/WidgetPicture.h"

#include "scene/Sprite.h"

namespace eng::ui {

WidgetPicture::WidgetPicture() = default;

WidgetPicture::~WidgetPicture() { setSprite(nullptr); }

void WidgetPicture::setSprite(Sprite* sprite) {
    // Retaining first keeps the sprite alive when the same one is set again.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
}

void WidgetPicture::load(const std::string& name, bool fromFrameCache) {
    name_ = name;
    fromFrameCache_ = fromFrameCache;
    if (name.empty()) {
        setSprite(nullptr);
        return;
    }
    setSprite(fromFrameCache ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name));
}

void WidgetPicture::show(SpriteFrame* frame) {
    name_.clear();
    fromFrameCache_ = false;
    setSprite(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void WidgetPicture::show(Texture2D* texture) {
    name_.clear();
    fromFrameCache_ = false;
    setSprite(texture ? Sprite::createWithTexture(texture) : nullptr);
}

void WidgetPicture::clear() { load("", false); }

void WidgetPicture::copyFrom(const WidgetPicture& other) {
    if (&other == this) return;
    if (!other.name_.empty() || !other.sprite_)
        load(other.name_, other.fromFrameCache_);
    else
        show(other.sprite_->getSpriteFrame());
}

Size WidgetPicture::getSize() const { return sprite_ ? sprite_->getContentSize() : Size::ZERO; }

void WidgetPicture::draw(RenderContext& context, const AffineTransform& widgetToRoot, const Rect& area, uint8_t opacity,
                         const Color3B& color, float crop, bool cropFromRight) const {
    if (!sprite_ || crop <= 0) return;
    Size own = sprite_->getContentSize();
    if (own.width <= 0 || own.height <= 0) return;
    Rect full = sprite_->getTextureRect();
    Rect shown = full;
    Rect target = area;
    // An atlas piece stored turned is shown whole rather than cut across its stored rows.
    const bool cropped = crop < 1 && !sprite_->isTextureRectRotated();
    if (cropped) {
        // With a texture piece 100 wide, an area 200 wide and a crop of 0.25, 25 texture units
        // fill 50 points; from the right, the origins move by the rest, 75 and 150.
        shown.size.width = full.size.width * crop;
        target.size.width = area.size.width * crop;
        if (cropFromRight) {
            shown.origin.x += full.size.width - shown.size.width;
            target.origin.x += area.size.width - target.size.width;
        }
        sprite_->setTextureRect(shown);
    }
    // Measured after the crop, so the scale fits the cut piece.
    Size drawn = sprite_->getContentSize();
    sprite_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite_->setPosition(target.origin);
    sprite_->setScale(target.size.width / drawn.width, target.size.height / drawn.height);
    sprite_->setOpacity(opacity);
    sprite_->setColor(color);
    sprite_->visit(context, widgetToRoot);
    // Puts back the full rectangle and size, which getSize and the next draw read.
    if (cropped) sprite_->setTextureRect(full, false, own);
}

}  // namespace eng::ui
