#pragma once
// The base of every listener: what it listens to, whether it is on, and where the dispatcher keeps it.
#include <string>

#include "core/Ref.h"

namespace eng {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION, CUSTOM };

    Type getType() const { return type_; }
    // The dispatcher's key: one per built-in type, the event name for custom listeners.
    const std::string& getListenerID() const { return listenerID_; }

    // A disabled listener is skipped; it keeps its place.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Paused while its node is out of the running scene.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    Node* getSceneGraphPriority() const { return node_; }  // null for a fixed-priority listener
    int getFixedPriority() const { return fixedPriority_; }

    // Whether it has what its type needs to be called (a touch-began handler, a callback).
    virtual bool checkAvailable() const = 0;
    // Calls the handler that fits the event; touch listeners are called phase by phase instead.
    virtual void onEvent(Event* event) {}

protected:
    EventListener(Type type, const std::string& listenerID) : type_(type), listenerID_(listenerID) {}

private:
    friend class EventDispatcher;
    Type type_;
    std::string listenerID_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace eng
