/*
 * Loads a dialog from its scene file, fills in the text, plays it in and, once answered, plays it
 * out and reports. The text and file name are stored before init loads the file. The setIsChange
 * flag is the lock: on from entering until "in" ends, and again from an answer until "out" ends.
 * clickBtn and onBack store the answer and call dismiss, which ends in actionEnd.
 */
#include "common/MyDialog.h"

#include "common/KeyBackEvent.h"
#include "eng.h"

// These strings are shared by every dialog and can be changed. Node names are read at init but
// button names at each click, so a changed button name also affects dialogs already open.
std::string MyDialog::oneBtnPath = "popLayer/pop_ok.csb";
std::string MyDialog::twoBtnPath = "popLayer/pop_yesno.csb";
std::string MyDialog::okName = "btn_ok";
std::string MyDialog::yesName = "btn_yes";
std::string MyDialog::noName = "btn_no";
std::string MyDialog::closeName = "btn_close";
std::string MyDialog::lableName = "pop_Text";
std::string MyDialog::bgName = "popup_bg";

MyDialog* MyDialog::create(const std::string& text, const std::string& file) {
    return eng::create<MyDialog>(text, file);
}

bool MyDialog::init(const std::string& text, const std::string& file) {
    contentText = text;
    fileName = file;
    if (!init()) return false;
    setLocalZOrder(dialogZOrder);
    return true;
}

bool MyDialog::init() {
    if (!StudioLayer::init()) return false;
    eng::Node* label = getNodeByName(lableName);
    // Only a bitmap-font label gets the centred 380 by 130 box; a plain Text just receives the
    // string. With neither, init still succeeds.
    if (auto* bitmapText = dynamic_cast<eng::ui::TextBMFont*>(label)) {
        bitmapText->setString(contentText);
        if (eng::Label* renderer = bitmapText->getVirtualRenderer()) {
            renderer->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
            renderer->setDimensions(textAreaWidth, textAreaHeight);
        }
    } else if (auto* text = dynamic_cast<eng::ui::Text*>(label)) {
        text->setString(contentText);
    }
    bgWidget = getNodeByName<eng::ui::Widget*>(bgName);
    if (timeline) timeline->gotoFrameAndPause(0);
    return true;
}

void MyDialog::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Locked before the key handler is added, so a back press during "in" is taken but answers
    // nothing.
    setIsChange(true);
    // A node can enter a scene more than once; the flag keeps it to one handler.
    if (!backKeyRegistered) {
        backKeyRegistered = true;
        KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
    }
    show();
}

void MyDialog::show() {
    playNodeSound("showAudio");
    // A scene file that did not load leaves nothing to animate: locked until an "in" that never
    // comes, the dialog would hold the back key for good with nothing on screen to answer.
    if (!timeline) {
        setIsChange(false);
        return;
    }
    playAction("in", [this] { setIsChange(false); });
}

void MyDialog::dismiss() {
    auto gone = [this] {
        setIsChange(false);
        actionEnd(0);
    };
    if (!timeline) {
        gone();
        return;
    }
    playAction("out", gone);
}

void MyDialog::clickBtn(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    int value = answer;  // any other widget dismisses again with the answer already given
    if (name == okName || name == yesName)
        value = 0;
    else if (name == noName || name == closeName)
        value = 1;
    // Still -1 means an unrelated widget was tapped before any answer, so the dialog stays.
    if (value == -1) return;
    setIsChange(true);
    answer = value;
    dismiss();
}

bool MyDialog::onBack() {
    if (!getIsChange()) {
        // Locked like a button answer, so no button answers again during "out".
        setIsChange(true);
        answer = 1;
        dismiss();
    }
    return true;
}

void MyDialog::actionEnd(float) {
    // Removal from the parent may drop the last reference, yet answerCallback and answer are read
    // after it.
    eng::RefPtr<MyDialog> keepAlive(this);
    removeFromParent();
    if (answerCallback) {
        // Moved to a local first, so it runs at most once and may store a new callback without
        // destroying itself in mid-call.
        auto callback = std::move(answerCallback);
        answerCallback = nullptr;
        callback(this, answer);
    }
}
