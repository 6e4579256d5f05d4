#pragma once
// A one-line text field: a background picture and its text. A tap (or openKeyboard) attaches it
// to the on-screen keyboard, whose typing changes the text; the delegate hears the editing begin,
// every change, the return key and the end. It observes the keyboard's show and hide notices, so
// a field can make room for the keyboard.
#include <string>

#include "input/SoftKeyboard.h"
#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng {
class Label;
}

namespace eng::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
};

class EditBox : public Widget, public KeyboardClient, public KeyboardObserver {
public:
    static EditBox* create(const Size& size, const std::string& background);
    bool initWithSizeAndBackground(const Size& size, const std::string& background);
    using Widget::init;
    bool init(const Size& size, const std::string& background) { return initWithSizeAndBackground(size, background); }
    ~EditBox() override;
    const char* getDescription() const override { return "EditBox"; }

    // Sets the text without telling the delegate.
    virtual void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setMaxLength(int length) { maxLength_ = length; }  // in bytes; 0 or below: no limit
    int getMaxLength() const { return maxLength_; }
    void setFontColor(const Color3B& color) { fontColor_ = color; }
    const std::string& getBackgroundName() const { return background_.getName(); }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    virtual void openKeyboard();
    virtual void closeKeyboard();
    bool isEditing() const { return editing_; }

    // --- the keyboard's side
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnPressed() override;
    void keyboardDetached() override;

    void onExit() override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    EditBox() = default;
    ENG_CREATE_FRIEND

protected:
    void releaseUpEvent() override;
    // The text as the keyboard changed it; the delegate hears it.
    virtual void changeText(const std::string& text);

    std::string text_, placeHolder_;
    int maxLength_ = 0;
    Color3B fontColor_ = Color3B::WHITE;
    WidgetPicture background_;
    Label* label_ = nullptr;  // retained, drawn at the left middle
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace eng::ui
