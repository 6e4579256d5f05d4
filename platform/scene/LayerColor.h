#pragma once
// A layer filled with one colour: the node's colour and opacity over its content rectangle.
#include "render/BlendFunc.h"
#include "scene/Scene.h"

namespace eng {

class LayerColor : public Layer {
public:
    static LayerColor* create();  // transparent black, window size
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    bool init(const Color4B& color) { return initWithColor(color); }
    bool init(const Color4B& color, float width, float height) { return initWithColor(color, width, height); }

    void changeWidth(float width) { setContentSize({width, contentSize_.height}); }
    void changeHeight(float height) { setContentSize({contentSize_.width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }
    // Colour layers blend straight colour: (source alpha, 1 - source alpha) unless changed.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace eng
