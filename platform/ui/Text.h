/*
 * Keeps the text, font, size, colour and area of a text widget as fields, with the label as their
 * rendered form. The getters for these answer from the fields, while getVirtualRendererSize
 * reports the label's size.
 */
#pragma once
// A text widget: one label, sized to its text unless given an area of its own.
#include <string>

#include "ui/Widget.h"

namespace eng {
// Declared here so that users of this header need not include the label's own; a scoped enum can
// be passed by value without its list of values.
class Label;
enum class TextHAlignment;
enum class TextVAlignment;
}  // namespace eng

namespace eng::ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);
    ~Text() override;
    const char* getDescription() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;  // in characters, not bytes
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    // Needs no updateLabel, since draw hands the colour to the label each time.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return areaSize_; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    Label* getVirtualRenderer() const { return label_; }

    Size getVirtualRendererSize() const override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    Text() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void updateLabel();

    std::string text_;
    // While empty, updateLabel does not set a font name.
    std::string fontName_;
    float fontSize_ = 10;
    Color4B textColor_ = Color4B::WHITE;
    Size areaSize_;
    // Null until init has made it.
    Label* label_ = nullptr;  // retained
};

}  // namespace eng::ui
