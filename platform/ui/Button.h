#pragma once
// A button: normal, pressed and disabled pictures, and an optional title.
// It takes the normal picture's size unless nine-slice scaling keeps a size of its own.
#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng {
class Label;
}

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);
    ~Button() override;
    const char* getDescription() const override { return "Button"; }

    // --- pictures; an empty name leaves that picture as it is
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalTextureName() const { return normal_.getName(); }
    const std::string& getPressedTextureName() const { return pressed_.getName(); }
    const std::string& getDisabledTextureName() const { return disabled_.getName(); }
    // The picture drawn now: pressed while held, disabled while not bright, else normal.
    const std::string& getShownTextureName() const;

    // A held button grows by the zoom scale when pressed pictures are missing or the action is on.
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // --- title
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return titleFontName_; }
    Label* getTitleRenderer() const { return title_; }

    Size getVirtualRendererSize() const override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    Button() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void updateTitle();
    const WidgetPicture& shownPicture() const;

    WidgetPicture normal_, pressed_, disabled_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
    float pressScale_ = 1;  // drawn scale of the pictures while held
    std::string titleText_;
    Color3B titleColor_ = Color3B::WHITE;
    float titleFontSize_ = 14;
    std::string titleFontName_;
    Label* title_ = nullptr;  // retained, drawn at the centre; made with the first title
};

}  // namespace eng::ui
