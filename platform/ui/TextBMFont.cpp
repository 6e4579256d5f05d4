/*
 * Keeps a bitmap font's file name beside a Text that does the measuring and drawing, so changing
 * the file does not alter what is shown.
 */
#include "ui/TextBMFont.h"

namespace eng::ui {
namespace {
constexpr float kNominalFontSize = 24;
}

TextBMFont* TextBMFont::create() { return eng::create<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
    return eng::create<TextBMFont>(text, fontFile);
}

bool TextBMFont::init() {
    if (!Text::init()) return false;
    // Must follow Text::init, which makes the label that this size is applied to.
    setFontSize(kNominalFontSize);
    return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fontFile) {
    if (!init()) return false;
    fontFile_ = fontFile;
    setString(text);
    return true;
}

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(const Widget* model) {
    Text::copySpecialProperties(model);
    if (auto* text = dynamic_cast<const TextBMFont*>(model)) fontFile_ = text->fontFile_;
}

}  // namespace eng::ui
