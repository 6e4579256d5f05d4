#include "input/EventDispatcher.h"

namespace eng {
// Listener bookkeeping arrives with the input area; until then nodes have no listeners.
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::setDirtyForNode(Node*) {}
}  // namespace eng
