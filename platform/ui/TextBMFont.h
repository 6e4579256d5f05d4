#pragma once
// Text in a bitmap font. The font file is kept; the text is set in the system font at the
// font's nominal size, as exact glyphs are not part of the game.
#include <string>

#include "ui/Text.h"

namespace eng::ui {

class TextBMFont : public Text {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fontFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile);
    const char* getDescription() const override { return "TextBMFont"; }

    void setFntFile(const std::string& fontFile) { fontFile_ = fontFile; }
    const std::string& getFntFile() const { return fontFile_; }

    TextBMFont() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    std::string fontFile_;
};

}  // namespace eng::ui
