#pragma once
// The framework's brush canvas: the touch handling of the kit's brush canvas, but it paints its
// stamps itself, each a sprite of the brush tinted with the draw colour and scaled by the brush
// scale.
#include "kit/BrushStrokeNode.h"

class ScribbleSauce : public BrushStrokeNode {
public:
    static constexpr float SPACING_FACTOR = 0.66f;
    static ScribbleSauce* create(eng::Size size);
    ScribbleSauce() : BrushStrokeNode(SPACING_FACTOR) {}  // public for the create pattern
    ~ScribbleSauce() override;
    bool init(eng::Size size) override;

    void setBrush(eng::Sprite* brush);
    void setBrush(eng::Texture2D* texture);
    void paint(eng::Vec2 world);
    // Stamps the texture at each world point into the canvas.
    void paint(eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points, eng::Texture2D* texture);

private:
    eng::Texture2D* texture_ = nullptr;  // retained
};
