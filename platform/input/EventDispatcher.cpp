/*
 * Keeps listeners in one list per listener ID and hands each event to those that can be called at
 * that moment. Adding, removing and pausing only change these lists and flags; drawing order is
 * worked out lazily, when a dispatch next needs node-bound listeners. A dispatch takes a retained
 * snapshot in calling order and checks every listener again just before its call, so handlers may
 * add, remove or pause listeners while it runs. Touches take a path of their own: one-by-one
 * listeners claim single touches first, and what they leave goes to the all-at-once listeners. The
 * dispatcher holds one reference to a listener from adding to removal.
 */
#include "input/EventDispatcher.h"

#include <algorithm>

#include "core/Log.h"
#include "director/Director.h"
#include "director/Transition.h"
#include "input/EventCustom.h"
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouch.h"
#include "input/EventTouch.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace eng {
namespace {

// Asked right before each call and not when the snapshot is taken, because an earlier handler of
// the same event may have removed, disabled or paused this listener.
bool isCallable(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

std::string listenerIDFor(const Event* event) {
    switch (event->getType()) {
        case Event::Type::KEYBOARD:
            return EventListenerKeyboard::LISTENER_ID;
        case Event::Type::ACCELERATION:
            return EventListenerAcceleration::LISTENER_ID;
        case Event::Type::CUSTOM:
            return static_cast<const EventCustom*>(event)->getEventName();
        // Touches are served from two lists, one-by-one and all-at-once, so no single ID fits
        // them; dispatchEvent sends them to dispatchTouchEvent before this function is asked.
        case Event::Type::TOUCH:
            break;
    }
    return {};
}

// Keeps a listener's node alive and names it as the event's target for one call.
class CallScope {
public:
    // The previous target is remembered because the same event can be dispatched again from inside
    // a handler; the outer call then finds its own target back.
    CallScope(EventListener* listener, Event* event)
        : node_(listener->getSceneGraphPriority()), event_(event), previous_(event->getCurrentTarget()) {
        event_->setCurrentTarget(node_.get());
    }
    // Runs before node_ lets go of its reference, so the event does not name a node that this
    // scope has already released.
    ~CallScope() { event_->setCurrentTarget(previous_); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    RefPtr<Node> node_;
    Event* event_;
    Node* previous_;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// --- adding

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    if (listener->registered_) {
        logError("EventDispatcher: a listener can be added only once");
        return;
    }
    if (!listener->checkAvailable()) {
        logError("EventDispatcher: refused a listener without its callback");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A listener bound to a node that is not running starts paused and stays silent until
    // resumeEventListenersForTarget reaches its node.
    listener->paused_ = !node->isRunning();
    addListener(listener);
    ListenerList& list = lists_[listener->getListenerID()];
    list.sceneGraph.push_back(listener);
    list.sceneGraphSorted = false;
    // The node may have no number yet. Without a renumbering it would rank -1 and be asked after
    // all numbered nodes, wherever it is drawn.
    drawOrderDirty_ = true;
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    if (listener->registered_) {
        logError("EventDispatcher: a listener can be added only once");
        return;
    }
    if (fixedPriority == 0) {
        logError("EventDispatcher: fixed priority 0 is kept for node-bound listeners");
        return;
    }
    if (!listener->checkAvailable()) {
        logError("EventDispatcher: refused a listener without its callback");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    addListener(listener);
    // The list is kept sorted on insertion, so dispatch never sorts it. With priorities -5, 1, 1,
    // 3 a new 1 goes in at index 3: behind both equal ones and before the 3.
    auto& fixed = lists_[listener->getListenerID()].fixed;
    // After every listener of the same priority: ties keep their arrival order.
    auto at = std::upper_bound(fixed.begin(), fixed.end(), fixedPriority,
                               [](int priority, const EventListener* l) { return priority < l->fixedPriority_; });
    fixed.insert(at, listener);
}

// The one retain that removeEventListener pairs with its release. registered_ is what makes a
// second add fail, so the count cannot grow twice for one listener.
void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    // A null result from create is passed on to the caller and nothing is added.
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (listener) addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// --- removing

void EventDispatcher::removeEventListener(EventListener* listener) {
    // A listener that is not registered is ignored, so removing twice does not release twice.
    if (!listener || !listener->registered_) return;
    auto it = lists_.find(listener->getListenerID());
    if (it == lists_.end()) return;
    for (auto* group : {&it->second.sceneGraph, &it->second.fixed}) {
        auto found = std::find(group->begin(), group->end(), listener);
        if (found == group->end()) continue;
        // Erasing keeps the order of the rest, so neither the fixed priorities nor an already
        // sorted node-bound list needs sorting again.
        group->erase(found);
        // Both fields are reset before the release, since that may destroy the listener.
        listener->registered_ = false;
        listener->node_ = nullptr;
        // A dispatch in progress holds its own reference, so this is never the last one mid-call.
        listener->release();
        return;
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Collected first and removed afterwards: removeEventListener erases from the very vectors
    // walked here, which would invalidate the loop's iterators. The other bulk removals below work
    // in two steps for the same reason.
    std::vector<EventListener*> doomed;
    for (auto& [id, list] : lists_) {
        for (auto* group : {&list.sceneGraph, &list.fixed})
            for (EventListener* l : *group)
                if (l->getType() == type) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

// Custom listeners are filed under their event name, in the same map as the built-in listener IDs.
// The type check keeps a name that equals such an ID from taking key or touch listeners with it.
void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    auto it = lists_.find(eventName);
    if (it == lists_.end()) return;
    std::vector<EventListener*> doomed;
    for (auto* group : {&it->second.sceneGraph, &it->second.fixed})
        for (EventListener* l : *group)
            if (l->getType() == EventListener::Type::CUSTOM) doomed.push_back(l);
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed;
    for (auto& [id, list] : lists_)
        for (auto* group : {&list.sceneGraph, &list.fixed}) doomed.insert(doomed.end(), group->begin(), group->end());
    for (EventListener* l : doomed) removeEventListener(l);
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    auto it = lists_.find(listenerID);
    // A list stays in the map after its last listener has gone, so finding the ID is not enough.
    // Paused and disabled listeners count here, unlike in countActiveListeners.
    return it != lists_.end() && (!it->second.sceneGraph.empty() || !it->second.fixed.empty());
}

int EventDispatcher::countActiveListeners(const std::string& listenerID) const {
    auto it = lists_.find(listenerID);
    if (it == lists_.end()) return 0;
    int count = 0;
    for (const auto* group : {&it->second.sceneGraph, &it->second.fixed})
        for (const EventListener* listener : *group) count += isCallable(listener) ? 1 : 0;
    return count;
}

// --- the node hooks

void EventDispatcher::forEachListenerOf(Node* target, bool recursive,
                                        const std::function<void(EventListener*)>& action) {
    if (!target) return;
    // Gathered before the action runs, as the action may be a removal that shrinks these lists.
    // Only node-bound lists are searched; fixed-priority listeners have no node and are untouched
    // by the node hooks.
    std::vector<EventListener*> found;
    for (auto& [id, list] : lists_)
        for (EventListener* l : list.sceneGraph)
            if (l->node_ == target) found.push_back(l);
    for (EventListener* l : found) action(l);
    // Goes through a copy of the children, parent before child. Every node visited scans all
    // node-bound listeners again, so the cost grows with subtree size times listener count.
    if (recursive)
        for (Node* child : std::vector<Node*>(target->getChildren())) forEachListenerOf(child, true, action);
}

// Claims on touches are kept while paused: a listener resumed before the touch ends goes on
// receiving its moves and its end. The drawing order is left alone, because pausing moves no node.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOf(target, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOf(target, recursive, [](EventListener* l) { l->paused_ = false; });
    drawOrderDirty_ = true;  // the node may belong to a scene that was not running when last numbered
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOf(target, recursive, [this](EventListener* l) { removeEventListener(l); });
}

// The node is not looked at: any change invalidates the whole numbering. Marking is cheap, so many
// changes between two events cost one renumbering.
void EventDispatcher::setDirtyForNode(Node*) { drawOrderDirty_ = true; }

// --- order

void EventDispatcher::numberInDrawOrder(Node* node, int& next) {
    // A sorted copy: the live child list may be walked by a caller further up the stack.
    std::vector<Node*> children(node->getChildren());
    // Lower z comes first, and siblings of equal z follow their order of arrival, so the numbers
    // match back-to-front drawing.
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], next);
    // A node is numbered after its children of negative z and before the others. For a parent with
    // children at z -1, 0 and 2, counting from 0, the child at -1 gets 0, the parent 1, the child
    // at 0 gets 2 and the child at 2 gets 3.
    drawOrder_[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], next);
}

void EventDispatcher::refreshDrawOrder() {
    // Starts from nothing, so nodes that have left the running scene lose their old numbers.
    drawOrder_.clear();
    int next = 0;
    Scene* running = Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        // Both scenes of a transition are running; the incoming one is drawn over the outgoing one.
        if (transition->getOutScene()) numberInDrawOrder(transition->getOutScene(), next);
        numberInDrawOrder(transition->getInScene(), next);
    }
    // Numbers only rise, so during a transition its own subtree, numbered last, ranks above what
    // was numbered for the two scenes. With no running scene the map stays empty.
    if (running) numberInDrawOrder(running, next);
    // New numbers make every earlier sort stale. Each list is sorted again only when an event asks
    // for its ID.
    for (auto& [id, list] : lists_) list.sceneGraphSorted = false;
    drawOrderDirty_ = false;
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(const std::string& listenerID) {
    std::vector<RefPtr<EventListener>> ordered;
    auto it = lists_.find(listenerID);
    if (it == lists_.end()) return ordered;
    ListenerList& list = it->second;
    if (!list.sceneGraph.empty()) {
        // Must come before the check of sceneGraphSorted, because a refresh clears that flag.
        if (drawOrderDirty_) refreshDrawOrder();
        if (!list.sceneGraphSorted) {
            // Nodes without a number get -1 and, as the sort puts high ranks first, end up behind
            // all numbered ones. Listeners on the same node tie, and the stable sort keeps them in
            // the order they were added.
            auto rank = [this](const EventListener* l) {
                auto found = drawOrder_.find(l->node_);
                return found == drawOrder_.end() ? -1 : found->second;
            };
            std::stable_sort(list.sceneGraph.begin(), list.sceneGraph.end(),
                             [&rank](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
            list.sceneGraphSorted = true;
        }
    }
    // Splits the sorted fixed list at its first positive priority; 0 cannot occur, as adding
    // refuses it. With fixed priorities -2, -1, 1 and nodes numbered 3 and 5, the result is -2,
    // -1, node 5, node 3, 1.
    auto positive = std::find_if(list.fixed.begin(), list.fixed.end(),
                                 [](const EventListener* l) { return l->fixedPriority_ > 0; });
    ordered.insert(ordered.end(), list.fixed.begin(), positive);
    ordered.insert(ordered.end(), list.sceneGraph.begin(), list.sceneGraph.end());
    ordered.insert(ordered.end(), positive, list.fixed.end());
    return ordered;
}

// --- dispatch

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    if (!enabled_ && event->getType() != Event::Type::CUSTOM) return;
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    // The snapshot holds references, so a listener that removes itself or another one leaves no
    // dangling entry in this loop.
    for (auto& listener : orderedListeners(listenerIDFor(event))) {
        if (!isCallable(listener.get())) continue;
        CallScope scope(listener.get(), event);
        listener->onEvent(event);
        if (event->isStopped()) return;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack and dispatch is synchronous: the handlers have run when this
    // returns, so a listener must not keep the event pointer.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // References of our own keep the touches alive through every handler, and until forgetTouch
    // has used them at the end.
    std::vector<RefPtr<Touch>> touches(event->getTouches().begin(), event->getTouches().end());
    // The touches still open to the all-at-once listeners. Swallowing takes a touch out of this
    // copy; the event's own list is not changed.
    std::vector<Touch*> unswallowed(event->getTouches());
    bool stopped = false;

    auto oneByOne = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    for (auto& touchRef : touches) {
        Touch* touch = touchRef.get();
        for (auto& entry : oneByOne) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (!isCallable(listener)) continue;
            bool claimed = false;
            CallScope scope(listener, event);
            if (code == Code::BEGAN) {
                // Copies: a handler may replace its own listener's handlers while it runs.
                auto began = listener->onTouchBegan;
                claimed = began && began(touch, event);
                // A listener that removed itself inside its began handler gets no claim, and the
                // check further down keeps it from swallowing the touch as well.
                if (claimed && listener->isRegistered()) listener->claimed_.emplace_back(touch);
            } else if (listener->hasClaimed(touch)) {
                claimed = true;
                if (code == Code::MOVED) {
                    auto moved = listener->onTouchMoved;
                    if (moved) moved(touch, event);
                } else {
                    // The claim is dropped before the end or cancel handler runs, and even when no
                    // handler is set; touches still holds the touch for that call.
                    auto& claimedList = listener->claimed_;
                    claimedList.erase(std::remove_if(claimedList.begin(), claimedList.end(),
                                                     [touch](const RefPtr<Touch>& t) { return t.get() == touch; }),
                                      claimedList.end());
                    auto handler = code == Code::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                    if (handler) handler(touch, event);
                }
            }
            // Stopping ends the whole dispatch: the remaining touches reach no further one-by-one
            // listener, and the all-at-once listeners are skipped.
            if (event->isStopped()) {
                stopped = true;
                break;
            }
            // Swallowing applies in every phase, since a claim counts again on move, end and
            // cancel. If touches A and B arrive and a swallowing listener claims A, listeners
            // behind it are not asked about A, and the all-at-once listeners get B alone.
            if (claimed && listener->isRegistered() && listener->isSwallowTouches()) {
                unswallowed.erase(std::remove(unswallowed.begin(), unswallowed.end(), touch), unswallowed.end());
                break;
            }
        }
        if (stopped) break;
    }

    if (!stopped && !unswallowed.empty()) {
        for (auto& entry : orderedListeners(EventListenerTouchAllAtOnce::LISTENER_ID)) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
            if (!isCallable(listener)) continue;
            CallScope scope(listener, event);
            auto handler = code == Code::BEGAN   ? listener->onTouchesBegan
                           : code == Code::MOVED ? listener->onTouchesMoved
                           : code == Code::ENDED ? listener->onTouchesEnded
                                                 : listener->onTouchesCancelled;
            // The handler's list holds only the unswallowed touches, while the event passed with
            // it still lists all of them.
            if (handler) handler(unswallowed, event);
            if (event->isStopped()) break;
        }
    }

    // Runs after a stopped dispatch too, when some claimants have not been reached and would
    // otherwise keep holding the finished touch.
    if (code == Code::ENDED || code == Code::CANCELLED)
        for (auto& touchRef : touches) forgetTouch(touchRef.get());
}

void EventDispatcher::forgetTouch(const Touch* touch) {
    // Listeners paused mid-touch never hear its end: drop their claim so the touch can go.
    auto it = lists_.find(EventListenerTouchOneByOne::LISTENER_ID);
    if (it == lists_.end()) return;
    for (auto* group : {&it->second.sceneGraph, &it->second.fixed}) {
        for (EventListener* l : *group) {
            // The cast relies on every listener filed under this ID being a one-by-one touch
            // listener.
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
            claimed.erase(std::remove_if(claimed.begin(), claimed.end(),
                                         [touch](const RefPtr<Touch>& t) { return t.get() == touch; }),
                          claimed.end());
        }
    }
}

}  // namespace eng
