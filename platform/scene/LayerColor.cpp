#include "scene/LayerColor.h"

#include "director/Director.h"
#include "render/detail/RenderContext.h"

namespace eng {

LayerColor* LayerColor::create() { return eng::create<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) { return eng::create<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return eng::create<LayerColor>(color, width, height);
}

bool LayerColor::init() { return initWithColor(Color4B::TRANSPARENT_BLACK); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The window size is read once here, so the layer keeps that size until its content size is
    // set again.
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    color_ = {color.r, color.g, color.b};
    opacity_ = color.a;
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderContext& context, const AffineTransform& transform) {
    // Displayed values include cascading ancestors, so a fading parent can fade the fill.
    const Color3B color = getDisplayedColor();
    const Color4B fragment{color.r, color.g, color.b, getDisplayedOpacity()};
    context.fillRect({0, 0, contentSize_.width, contentSize_.height}, transform, fragment, blend_);
}

}  // namespace eng
