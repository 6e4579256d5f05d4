#pragma once
// Turns the Android back key into the game-wide custom event "onBack". Handlers are bound to
// nodes and asked front-most first; the first that answers true takes the key.
#include <functional>

#include "eng.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class Node;
}  // namespace eng

class KeyBackEvent : public eng::Ref {
public:
    static constexpr const char* eventName = "onBack";

    static KeyBackEvent* getInstance();

    // Active while the node is in the running scene, removed with the node. An empty handler is ignored.
    void addBackEvent(std::function<bool()> handler, eng::Node* node);
    // Every listener bound to the node, not only its back-key ones.
    void removeEvent(eng::Node* node);
    void onKeyReleased(eng::EventKeyboard::KeyCode keyCode, eng::Event* event);

    // Whether a handler has taken the current press.
    static bool onBackFalag;

    ~KeyBackEvent() override;

private:
    KeyBackEvent();
    void ensureKeyListener();

    eng::EventListenerKeyboard* keyListener = nullptr;  // retained
};
