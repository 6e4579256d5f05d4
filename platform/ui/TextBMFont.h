#pragma once
// Text in a bitmap font. The font file is kept; the text is set in the system font at the
// font's nominal size, as exact glyphs are not part of the game.
#include <string>

#include "ui/Widget.h"

namespace eng {
class Label;
}

namespace eng::ui {

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fontFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile);
    ~TextBMFont() override;
    const char* getDescription() const override { return "TextBMFont"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& fontFile) { fontFile_ = fontFile; }
    const std::string& getFntFile() const { return fontFile_; }
    Label* getVirtualRenderer() const { return label_; }

    Size getVirtualRendererSize() const override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    TextBMFont() = default;

protected:
    std::string text_;
    std::string fontFile_;
    Label* label_ = nullptr;  // retained
};

}  // namespace eng::ui
