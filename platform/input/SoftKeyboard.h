#pragma once
// The on-screen keyboard. A text field attaches to it to take the typing; attaching shows the
// keyboard along the bottom of the visible area, detaching hides it, and every observer hears
// will-show and will-hide (then did-show and did-hide) with the keyboard's rectangle. The child's
// typing comes in through type (text added at the end), deleteBackward and pressReturn.
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

struct KeyboardNotice {
    Rect begin, end;  // in design points: where the keyboard is before and after the change
    float duration = 0.25f;
};

class KeyboardObserver {
public:
    virtual ~KeyboardObserver() = default;
    virtual void keyboardWillShow(KeyboardNotice& notice) {}
    virtual void keyboardDidShow(KeyboardNotice& notice) {}
    virtual void keyboardWillHide(KeyboardNotice& notice) {}
    virtual void keyboardDidHide(KeyboardNotice& notice) {}
};

class KeyboardClient {
public:
    virtual ~KeyboardClient() = default;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() {}
    virtual void keyboardDetached() {}  // another client took the keyboard, or it was closed
};

class SoftKeyboard {
public:
    static constexpr float HEIGHT_SHARE = 0.4f;  // of the visible height

    static SoftKeyboard* getInstance();

    void addObserver(KeyboardObserver* observer);
    void removeObserver(KeyboardObserver* observer);

    // Shows the keyboard for the client (the one before it is detached first).
    void attach(KeyboardClient* client);
    // Hides the keyboard when the client holds it; a client going away must detach.
    void detach(KeyboardClient* client);
    KeyboardClient* getClient() const { return client_; }
    bool isShown() const { return client_ != nullptr; }
    Rect getRect() const;  // where the keyboard stands while shown

    // The child's keys; nothing happens while no client holds the keyboard.
    void type(const std::string& text);
    void deleteBackward();
    void pressReturn();

    void reset();  // hidden, no client, no observers (a fresh launch)

private:
    SoftKeyboard() = default;
    void notify(bool show);
    std::vector<KeyboardObserver*> observers_;
    KeyboardClient* client_ = nullptr;
};

}  // namespace eng
