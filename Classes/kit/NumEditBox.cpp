/*
 * Filters text through a compiled pattern and shifts the box clear of the keyboard. changeText
 * passes on only what accepts allows. lift_ records the shift: zero means the box is in its own
 * place, and both hiding and detaching take the shift back through keyboardWillHide.
 */
#include "kit/NumEditBox.h"

#include <regex>

struct NumEditBox::Filter {
    std::regex expression;
};

NumEditBox::NumEditBox() : filter_(std::make_unique<Filter>(Filter{std::regex(DEFAULT_PATTERN)})) {}

// Defined here because unique_ptr needs the complete Filter type to delete it.
NumEditBox::~NumEditBox() = default;

NumEditBox* NumEditBox::create(const eng::Size& size, const std::string& background) {
    return eng::create<NumEditBox>(size, background);
}

bool NumEditBox::setPattern(const std::string& expression) {
    // The regular-expression library reports a bad expression by throwing; nothing else here does.
    try {
        // The new expression is built before the assignment, so a throw leaves both the old filter
        // and pattern_ in place.
        filter_->expression = std::regex(expression);
    } catch (const std::regex_error& error) {
        eng::log("NumEditBox: \"%s\" is no regular expression (%s); the pattern stays \"%s\"", expression.c_str(),
                 error.what(), pattern_.c_str());
        return false;
    }
    pattern_ = expression;
    return true;
}

bool NumEditBox::accepts(const std::string& text) const {
    try {
        // The whole text must match: the default pattern refuses "12a" but takes an empty text, so
        // the box can be cleared.
        return std::regex_match(text, filter_->expression);
    } catch (const std::regex_error& error) {
        eng::log("NumEditBox: \"%s\" could not be matched (%s)", pattern_.c_str(), error.what());
        return false;
    }
}

void NumEditBox::changeText(const std::string& text) {
    if (!accepts(text)) return;
    eng::ui::EditBox::changeText(text);
}

void NumEditBox::openKeyboard() {
    eng::SoftKeyboard* keyboard = eng::SoftKeyboard::getInstance();
    const bool alreadyUp = keyboard->isShown();
    eng::ui::EditBox::openKeyboard();
    if (!alreadyUp || keyboard->getClient() != this) return;
    // The keyboard is already standing, so its current rectangle serves as both start and end of a
    // made-up notice.
    eng::KeyboardNotice notice{keyboard->getRect(), keyboard->getRect()};
    keyboardWillShow(notice);
}

void NumEditBox::keyboardWillShow(eng::KeyboardNotice& notice) {
    // The lift_ test keeps a repeated notice from raising the box twice.
    if (!isEditing() || lift_ != 0 || !getParent()) return;
    const eng::Rect box = getBoundingBox();
    const float bottom = getParent()->convertToWorldSpace(box.origin).y;
    const float keyboardTop = notice.end.origin.y + notice.end.size.height;
    if (bottom >= keyboardTop + MARGIN) return;
    // With the box's bottom at 100 and the keyboard's top at 300, the lift is 300 + 10 - 100 =
    // 210.
    lift_ = keyboardTop + MARGIN - bottom;
    setPositionY(getPositionY() + lift_);
}

void NumEditBox::keyboardWillHide(eng::KeyboardNotice&) {
    if (lift_ == 0) return;
    // Subtracting the lift, instead of restoring a saved position, keeps any move made in the
    // meantime.
    setPositionY(getPositionY() - lift_);
    lift_ = 0;
}

void NumEditBox::keyboardDetached() {
    eng::KeyboardNotice notice;
    keyboardWillHide(notice);
    eng::ui::EditBox::keyboardDetached();
}
