/*
 * Hands typing to one client at a time and tells observers when the keyboard appears or goes.
 * Attach and detach change the client first and notify afterwards, so observers that ask isShown
 * get the new state. Moving from one client to another tells only the client that lost the
 * keyboard.
 */
#include "input/SoftKeyboard.h"

#include <algorithm>

#include "core/FreshLaunch.h"
#include "director/Director.h"

namespace eng {
namespace {
const RelaunchReset resetKeyboard("SoftKeyboard", [] { SoftKeyboard::getInstance()->reset(); });
}  // namespace

SoftKeyboard* SoftKeyboard::getInstance() {
    static SoftKeyboard keyboard;
    return &keyboard;
}

void SoftKeyboard::addObserver(KeyboardObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void SoftKeyboard::removeObserver(KeyboardObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

Rect SoftKeyboard::getRect() const {
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    return {origin, {visible.width, visible.height * HEIGHT_SHARE}};
}

void SoftKeyboard::attach(KeyboardClient* client) {
    if (!client || client == client_) return;
    // Read before the old client is let go: in a handover the keyboard stays up, and observers
    // must not hear a second show.
    const bool wasShown = isShown();
    if (KeyboardClient* previous = client_) {
        // Cleared before the call, so a client that answers keyboardDetached with detach no longer
        // counts as the holder and no hide is sent.
        client_ = nullptr;
        previous->keyboardDetached();
    }
    client_ = client;
    if (!wasShown) notify(true);
}

void SoftKeyboard::detach(KeyboardClient* client) {
    if (!client || client != client_) return;
    client_ = nullptr;
    client->keyboardDetached();
    notify(false);
}

// Observers may come and go while they hear it: each is asked only while still registered.
void SoftKeyboard::notify(bool show) {
    const Rect shown = getRect();
    // One keyboard height lower: with visible height 1000 and origin y 0, the keyboard is 400 high
    // and its hidden y is -400.
    const Rect hidden{{shown.origin.x, shown.origin.y - shown.size.height}, shown.size};
    // One notice serves all the calls, so a change made by one observer reaches the later ones.
    KeyboardNotice notice{show ? hidden : shown, show ? shown : hidden};
    const std::vector<KeyboardObserver*> snapshot = observers_;
    auto registered = [this](KeyboardObserver* o) {
        return std::find(observers_.begin(), observers_.end(), o) != observers_.end();
    };
    for (KeyboardObserver* o : snapshot)
        if (registered(o)) show ? o->keyboardWillShow(notice) : o->keyboardWillHide(notice);
    for (KeyboardObserver* o : snapshot)
        if (registered(o)) show ? o->keyboardDidShow(notice) : o->keyboardDidHide(notice);
}

void SoftKeyboard::type(const std::string& text) {
    if (client_ && !text.empty()) client_->insertText(text);
}

void SoftKeyboard::deleteBackward() {
    if (client_) client_->deleteBackward();
}

void SoftKeyboard::pressReturn() {
    if (client_) client_->returnPressed();
}

void SoftKeyboard::reset() {
    client_ = nullptr;
    observers_.clear();
}

}  // namespace eng
