#pragma once
// Event dispatch: listeners bound to nodes (asked top-most first, in drawing order) or with a
// fixed priority; touches, keys, acceleration and custom events by name.
//
// Order for one event: fixed priorities below 0 (lowest first), then node-bound listeners from
// the node drawn last to the node drawn first, then fixed priorities above 0.
// Listeners added during a dispatch are first asked by the next one; removed ones are skipped.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "input/EventListener.h"

namespace eng {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Active only while the node is in the running scene; removed with the node. Retains the listener.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to node-bound listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener for the named custom event.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& listenerID) const;
    // The listeners of the kind that an event would reach now: registered, enabled, not paused.
    int countActiveListeners(const std::string& listenerID) const;

    // The node hooks: listeners of a node are active only while it is in the running scene.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void setDirtyForNode(Node* node);  // the drawing order under this node changed

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // While off, no touch, key or acceleration reaches a listener; custom events still flow.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    struct ListenerList {
        std::vector<EventListener*> sceneGraph;  // retained
        std::vector<EventListener*> fixed;       // retained, by priority
        bool sceneGraphSorted = true;
    };

    void addListener(EventListener* listener);
    std::vector<RefPtr<EventListener>> orderedListeners(const std::string& listenerID);
    void refreshDrawOrder();
    void numberInDrawOrder(Node* node, int& next);
    void dispatchTouchEvent(EventTouch* event);
    void forgetTouch(const class Touch* touch);
    void forEachListenerOf(Node* target, bool recursive, const std::function<void(EventListener*)>& action);

    std::unordered_map<std::string, ListenerList> lists_;
    std::unordered_map<const Node*, int> drawOrder_;
    bool drawOrderDirty_ = true;
    bool enabled_ = true;
};

}  // namespace eng
