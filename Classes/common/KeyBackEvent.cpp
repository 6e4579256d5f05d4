/*
 * Listens for the release of the back key and passes it on as a custom event to which nodes
 * subscribe. onKeyReleased clears the shared flag before dispatching; the listeners made by
 * addBackEvent run their handlers only while it is false and store the answer in it. Each
 * getInstance call also checks that the key listener is still registered.
 */
#include "common/KeyBackEvent.h"

#include "eng.h"

bool KeyBackEvent::onBackFalag = false;

namespace {
const eng::FreshLaunchReset resetBackFlag("back-key flag", [] { KeyBackEvent::onBackFalag = false; });
}  // namespace

namespace {
eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
}  // namespace

KeyBackEvent* KeyBackEvent::getInstance() {
    static KeyBackEvent instance;
    instance.ensureKeyListener();
    return &instance;
}

KeyBackEvent::KeyBackEvent() {
    keyListener = eng::EventListenerKeyboard::create();
    // This reference keeps the listener alive when the dispatcher drops it, so that it can be
    // registered again; the destructor gives it up.
    keyListener->retain();
    keyListener->onKeyReleased = [this](eng::EventKeyboard::KeyCode keyCode, eng::Event* event) {
        onKeyReleased(keyCode, event);
    };
}

KeyBackEvent::~KeyBackEvent() {
    if (keyListener) keyListener->release();
}

void KeyBackEvent::ensureKeyListener() {
    // A dispatcher that dropped every listener (an engine reset) gets the key listener back.
    if (!keyListener->isRegistered()) dispatcher()->addEventListenerWithFixedPriority(keyListener, 1);
}

void KeyBackEvent::addBackEvent(std::function<bool()> handler, eng::Node* node) {
    if (!handler || !node) return;
    auto* listener = eng::EventListenerCustom::create(eventName, [handler = std::move(handler)](eng::EventCustom*) {
        if (onBackFalag) return;
        // An answer of false leaves the flag false, so the next handler is asked as well.
        onBackFalag = handler();
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void KeyBackEvent::removeEvent(eng::Node* node) {
    if (node) dispatcher()->removeEventListenersForTarget(node);
}

void KeyBackEvent::onKeyReleased(eng::EventKeyboard::KeyCode keyCode, eng::Event*) {
    if (keyCode != eng::EventKeyboard::KeyCode::KEY_BACK) return;
    onBackFalag = false;
    dispatcher()->dispatchCustomEvent(eventName);
}
