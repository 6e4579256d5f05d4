#include "ui/TextBMFont.h"

#include "render/Label.h"

namespace eng::ui {
namespace {
constexpr float kNominalFontSize = 24;
}

TextBMFont* TextBMFont::create() { return createWithInit<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
    return createWithInit<TextBMFont>(text, fontFile);
}

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    label_ = Label::create();
    if (!label_) return false;
    label_->retain();
    label_->setSystemFontSize(kNominalFontSize);
    return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fontFile) {
    if (!init()) return false;
    fontFile_ = fontFile;
    setString(text);
    return true;
}

TextBMFont::~TextBMFont() {
    if (label_) label_->release();
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    label_->setString(text);
    adaptToRendererSize();
}

Size TextBMFont::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void TextBMFont::draw(RenderContext& context, const AffineTransform& transform) {
    if (!label_ || text_.empty()) return;
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    label_->setOpacity(getDisplayedOpacity());
    label_->setColor(getDisplayedColor());
    label_->visit(context, transform);
}

}  // namespace eng::ui
