#include "ui/Button.h"

#include "scene/Label.h"

namespace eng::ui {

Button* Button::create() { return eng::create<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return eng::create<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

// Balances the retain made in updateTitle when the label was created.
Button::~Button() {
    if (title_) title_->release();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

// An empty name keeps the current picture. Only this picture affects the button's size, so the
// pressed and disabled loaders don't adapt it.
void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    normal_.load(name, type == TextureResType::PLIST);
    adaptToRendererSize();
    updateTitle();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    pressed_.load(name, type == TextureResType::PLIST);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    disabled_.load(name, type == TextureResType::PLIST);
}

// Disabled wins over pressed, and a state without a picture of its own falls through to the next.
// A dimmed button with no disabled picture can therefore still show the pressed one.
const WidgetPicture& Button::shownPicture() const {
    if (!bright_ && !disabled_.getName().empty()) return disabled_;
    if (brightStyle_ == BrightStyle::HIGHLIGHT && !pressed_.getName().empty()) return pressed_;
    return normal_;
}

const std::string& Button::getShownTextureName() const { return shownPicture().getName(); }

Size Button::getVirtualRendererSize() const {
    if (normal_.isLoaded()) return normal_.getSize();
    return title_ ? title_->getContentSize() : Size::ZERO;
}

void Button::onPressStateChangedToNormal() { pressScale_ = 1; }

void Button::onPressStateChangedToPressed() {
    // Without a pressed picture the zoom is the only sign of a press, so it applies even when the
    // pressed action is off. A zoomScale_ of 0.1 gives a scale of 1.1.
    const bool zooms = pressedActionEnabled_ || pressed_.getName().empty();
    pressScale_ = zooms ? 1 + zoomScale_ : 1;
}

void Button::onPressStateChangedToDisabled() { pressScale_ = 1; }

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    updateTitle();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    updateTitle();
}

void Button::setTitleFontName(const std::string& name) {
    titleFontName_ = name;
    updateTitle();
}

void Button::updateTitle() {
    // No label is made until there is text. Once it exists, an empty text still goes through, so
    // that the old string is cleared.
    if (titleText_.empty() && !title_) return;
    if (!title_) {
        title_ = Label::create();
        if (!title_) return;
        title_->retain();
    }
    if (!titleFontName_.empty()) title_->setSystemFontName(titleFontName_);
    title_->setSystemFontSize(titleFontSize_);
    title_->setString(titleText_);
    // The label's size counts only while there is no normal picture, and must be taken after font
    // and text are set.
    if (!normal_.isLoaded()) adaptToRendererSize();
}

void Button::draw(RenderContext& context, const AffineTransform& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B color = getDisplayedColor();
    Rect area{Vec2::ZERO, contentSize_};
    if (pressScale_ != 1) {
        // Grows about its centre, as the pressed zoom does.
        Size grown = contentSize_ * pressScale_;
        // A width of 100 at scale 1.1 grows to 110 and starts at -5. contentSize_ itself stays
        // unchanged, so the zoom doesn't alter the layout size.
        area = Rect{(contentSize_.width - grown.width) / 2, (contentSize_.height - grown.height) / 2, grown.width,
                    grown.height};
    }
    shownPicture().draw(context, transform, area, opacity, color);
    if (title_ && !titleText_.empty()) {
        title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
        title_->setScale(pressScale_);
        // The colour's alpha stays at 255 because the displayed opacity is handed over separately
        // on the next line.
        title_->setTextColor(Color4B{titleColor_.r, titleColor_.g, titleColor_.b, 255});
        title_->setOpacity(opacity);
        title_->visit(context, transform);
    }
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    // Pictures are copied before the title, because the title setters run updateTitle, which
    // checks whether a normal picture is loaded before letting the label set the size.
    normal_.copyFrom(button->normal_);
    pressed_.copyFrom(button->pressed_);
    disabled_.copyFrom(button->disabled_);
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleColor_ = button->titleColor_;
    if (!button->titleFontName_.empty()) setTitleFontName(button->titleFontName_);
    setTitleFontSize(button->titleFontSize_);
    if (!button->titleText_.empty()) setTitleText(button->titleText_);
}

}  // namespace eng::ui
