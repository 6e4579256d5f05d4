#pragma once
// A picture widget; it takes the picture's size unless nine-slice scaling keeps its own.
#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& name, TextureResType type);
    const char* getDescription() const override { return "ImageView"; }

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // A frame or a texture handed over directly; the picture then has no name.
    void loadTexture(SpriteFrame* frame);
    void loadTexture(Texture2D* texture);
    const std::string& getTextureName() const { return picture_.getName(); }
    Sprite* getVirtualRenderer() const { return picture_.getSprite(); }

    Size getVirtualRendererSize() const override { return picture_.getSize(); }
    void draw(RenderContext& context, const AffineTransform& transform) override;

    ImageView() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    WidgetPicture picture_;
};

}  // namespace eng::ui
