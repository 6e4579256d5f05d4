#pragma once
// Event dispatch: listeners bound to nodes (asked top-most first, in drawing order) or with a
// fixed priority; touches, the back key, acceleration and custom events by name.
#include <string>

namespace eng {

class Node;

class EventDispatcher {
public:
    // The node hooks: listeners of a node are active only while it is in the running scene.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void setDirtyForNode(Node* node);  // the drawing order under this node changed

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace eng
