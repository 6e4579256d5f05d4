/*
 * Declares a container whose look is held as plain settings. The colour and clipping setters only
 * store values; visit reads the clipping switch and draw reads the colour mode, colour and opacity
 * at each pass, so a change shows without a refresh call. Clones receive the same settings through
 * copySpecialProperties.
 */
#pragma once
// A container widget: an optional background colour or picture, optional clipping of its children
// to its rectangle (touches outside a clipping layout miss what it holds).
#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng::ui {

class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    // NONE skips the fill; the other two both paint backGroundColor_.
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class ClippingType { STENCIL, SCISSOR };

    static Layout* create();
    bool init() override;
    const char* getDescription() const override { return "Layout"; }

    void setLayoutType(Type type) { layoutType_ = type; }
    Type getLayoutType() const { return layoutType_; }

    // The mode starts as NONE, so setting a colour alone paints nothing until this is called too.
    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    // A gradient is drawn as its start colour.
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    // Scales the fill only, on top of the widget's displayed opacity; the background picture
    // doesn't use it.
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundOpacity_; }
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageName() const { return backGroundImage_.getName(); }
    void setBackGroundImageScale9Enabled(bool enabled) { backGroundScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backGroundScale9_; }

    virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }

    // Clipping belongs here and not in draw, because draw paints just the layout's own background
    // while visit takes in the children.
    void visit(RenderContext& context, const AffineTransform& parentTransform) override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    Layout() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    Type layoutType_ = Type::ABSOLUTE;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_;
    uint8_t backGroundOpacity_ = 255;
    WidgetPicture backGroundImage_;
    bool backGroundScale9_ = false;
    // Off at first, so children may show beyond the rectangle.
    bool clippingEnabled_ = false;
    ClippingType clippingType_ = ClippingType::STENCIL;
};

}  // namespace eng::ui
