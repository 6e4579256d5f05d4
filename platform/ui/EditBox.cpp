/*
 * Runs a text field as a client of the shared SoftKeyboard. A release on the field opens a
 * session, key presses change the text through changeText, which stores it and then tells the
 * delegate, and keyboardDetached ends the session. The editing_ flag brackets the session, so its
 * begin and end are each reported once.
 */
#include "ui/EditBox.h"

#include "scene/Label.h"

namespace eng::ui {

EditBox* EditBox::create(const Size& size, const std::string& background) {
    return eng::create<EditBox>(size, background);
}

bool EditBox::initWithSizeAndBackground(const Size& size, const std::string& background) {
    if (!Widget::init()) return false;
    label_ = Label::create();
    if (!label_) return false;
    label_->retain();
    // A field 50 high gets a font size of 30.
    label_->setSystemFontSize(size.height * 0.6f);
    background_.load(background, false);
    setContentSize(size);
    setTouchEnabled(true);
    SoftKeyboard::getInstance()->addObserver(this);
    return true;
}

EditBox::~EditBox() {
    SoftKeyboard::getInstance()->removeObserver(this);
    SoftKeyboard::getInstance()->detach(this);
    if (label_) label_->release();
}

void EditBox::setText(const std::string& text) {
    // With a limit of 5, "abcdefg" is stored as "abcde"; with 0 it is kept whole.
    text_ = maxLength_ > 0 && text.size() > static_cast<size_t>(maxLength_) ? text.substr(0, maxLength_) : text;
    if (label_) label_->setString(text_);
}

void EditBox::changeText(const std::string& text) {
    setText(text);
    RefPtr<EditBox> self(this);
    // The delegate gets the stored text, after any cut to the limit.
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // Set before the delegate is called, so a nested openKeyboard returns at once.
    editing_ = true;
    RefPtr<EditBox> self(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    SoftKeyboard::getInstance()->attach(this);
}

void EditBox::closeKeyboard() { SoftKeyboard::getInstance()->detach(this); }

void EditBox::insertText(const std::string& text) { changeText(text_ + text); }

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // For the bytes 61 C3 A9, end starts at 2, steps back over the continuation byte to 1, and one
    // byte remains.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;  // a whole UTF-8 character
    changeText(text_.substr(0, end));
}

void EditBox::returnPressed() {
    RefPtr<EditBox> self(this);
    if (delegate_) delegate_->editBoxReturn(this);
    closeKeyboard();
}

void EditBox::keyboardDetached() {
    if (!editing_) return;
    // Cleared before the delegate hears of it, so a repeated detach reports nothing.
    editing_ = false;
    RefPtr<EditBox> self(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    closeKeyboard();
    Widget::onExit();
}

void EditBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::draw(RenderContext& context, const AffineTransform& transform) {
    background_.draw(context, transform, Rect{Vec2::ZERO, contentSize_}, getDisplayedOpacity(), getDisplayedColor());
    const std::string& shown = text_.empty() ? placeHolder_ : text_;
    if (!label_ || shown.empty()) return;
    // Text and placeholder share one label, so its string is set again at each drawing.
    label_->setString(shown);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(4, contentSize_.height / 2);
    label_->setTextColor({fontColor_.r, fontColor_.g, fontColor_.b, 255});
    label_->setOpacity(getDisplayedOpacity());
    label_->visit(context, transform);
}

}  // namespace eng::ui
