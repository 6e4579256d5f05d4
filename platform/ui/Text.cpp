/*
 * Shows a string through a Label that the widget owns and draws itself rather than adding as a
 * child. The text, font and area are kept here, and a change to them pushes the whole set to the
 * label in updateLabel, after which the widget takes the label's size unless it keeps its own.
 */
#include "ui/Text.h"

#include "scene/Label.h"

namespace eng::ui {

Text* Text::create() { return eng::create<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return eng::create<Text>(text, fontName, fontSize);
}

bool Text::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    label_ = Label::create();
    if (!label_) return false;
    // No parent holds the label, so this reference keeps it alive until the destructor releases
    // it.
    label_->retain();
    updateLabel();
    return true;
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    updateLabel();
    return true;
}

Text::~Text() {
    if (label_) label_->release();
}

void Text::setString(const std::string& text) {
    text_ = text;
    updateLabel();
}

// Counts code points, not bytes: an e with an acute accent, stored as C3 A9, adds one, because
// only C3 passes the test.
size_t Text::getStringLength() const {
    size_t count = 0;
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes of UTF-8 do not start a character
    return count;
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    updateLabel();
}

void Text::setFontName(const std::string& name) {
    fontName_ = name;
    updateLabel();
}

void Text::setTextAreaSize(const Size& size) {
    areaSize_ = size;
    updateLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

void Text::updateLabel() {
    if (!label_) return;
    // An empty name leaves the label's current font alone. The size is adopted last, once font,
    // area and string have all settled it.
    if (!fontName_.empty()) label_->setSystemFontName(fontName_);
    label_->setSystemFontSize(fontSize_);
    label_->setDimensions(areaSize_.width, areaSize_.height);
    label_->setString(text_);
    adaptToRendererSize();
}

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::draw(RenderContext& context, const AffineTransform& transform) {
    if (!label_ || text_.empty()) return;
    // Centres the label: in a 200 by 40 widget its middle sits at (100, 20). Opacity and colour
    // are handed over on each draw, as the label is outside the node tree that cascades them.
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    label_->setTextColor(textColor_);
    label_->setOpacity(getDisplayedOpacity());
    label_->setColor(getDisplayedColor());
    label_->visit(context, transform);
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    textColor_ = text->textColor_;
    areaSize_ = text->areaSize_;
    // Goes last, so a single label update picks up the fields copied above.
    setString(text->text_);
}

}  // namespace eng::ui
