/*
 * Paints a container's background, a colour fill with a picture over it, and clips its drawing to
 * the content rectangle when clipping is on. The clipping is done in visit, around the base
 * class's visit, while draw handles only the layout's own background.
 */
#include "ui/Layout.h"

#include "render/BlendFunc.h"
#include "render/detail/RenderContext.h"
#include "ui/detail/RectClip.h"

namespace eng::ui {

Layout* Layout::create() { return eng::create<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    // With this anchor the layout's position is that of its bottom-left corner.
    anchor_ = Vec2::ANCHOR_BOTTOM_LEFT;
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B&) { backGroundColor_ = start; }

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    backGroundImage_.load(name, type == TextureResType::PLIST);
}

void Layout::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!visible_ || !clippingEnabled_) {
        Widget::visit(context, parentTransform);
        return;
    }
    // The rectangle is in the layout's own coordinates, so the clip needs its transform joined
    // with the parent's; the base visit gets the parent's alone, as on the unclipped path.
    drawClippedToRect(context, getNodeToParentTransform().concat(parentTransform), Rect{Vec2::ZERO, contentSize_},
                      [&] { Widget::visit(context, parentTransform); });
}

void Layout::draw(RenderContext& context, const AffineTransform& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    if (colorType_ != BackGroundColorType::NONE) {
        // Multiplied in a wider type, since the product can reach 65025: 128 and 128 give 16384 /
        // 255 = 64.
        const unsigned alpha = unsigned(backGroundOpacity_) * opacity / 255;
        const Color4B fragment{backGroundColor_.r, backGroundColor_.g, backGroundColor_.b, uint8_t(alpha)};
        // The colour is not multiplied by its alpha beforehand, hence the non-premultiplied blend.
        context.fillRect(Rect{Vec2::ZERO, contentSize_}, transform, fragment, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
    backGroundImage_.draw(context, transform, Rect{Vec2::ZERO, contentSize_}, opacity, getDisplayedColor());
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    layoutType_ = layout->layoutType_;
    colorType_ = layout->colorType_;
    backGroundColor_ = layout->backGroundColor_;
    backGroundOpacity_ = layout->backGroundOpacity_;
    backGroundImage_.copyFrom(layout->backGroundImage_);
    backGroundScale9_ = layout->backGroundScale9_;
    clippingEnabled_ = layout->clippingEnabled_;
    clippingType_ = layout->clippingType_;
}

}  // namespace eng::ui
