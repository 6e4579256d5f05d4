/*
 * Shows one picture over the widget's whole content area, taken from a name, a sprite frame or a
 * texture. The loadTexture overloads ignore an empty or null source and keep the old picture.
 * Otherwise they replace the picture first and adapt the size second, because
 * getVirtualRendererSize reports the size of the picture held at that moment.
 */
#include "ui/ImageView.h"

namespace eng::ui {

ImageView* ImageView::create() { return eng::create<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    return eng::create<ImageView>(name, type);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    return true;
}

bool ImageView::init(const std::string& name, TextureResType type) {
    if (!init()) return false;
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    picture_.load(name, type == TextureResType::PLIST);
    adaptToRendererSize();
}

void ImageView::loadTexture(SpriteFrame* frame) {
    if (!frame) return;
    picture_.show(frame);
    adaptToRendererSize();
}

void ImageView::loadTexture(Texture2D* texture) {
    if (!texture) return;
    picture_.show(texture);
    adaptToRendererSize();
}

void ImageView::draw(RenderContext& context, const AffineTransform& transform) {
    picture_.draw(context, transform, Rect{Vec2::ZERO, contentSize_}, getDisplayedOpacity(), getDisplayedColor());
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    // A model of another type makes the cast null, and the picture stays as it was.
    if (auto* image = dynamic_cast<const ImageView*>(model)) picture_.copyFrom(image->picture_);
}

}  // namespace eng::ui
