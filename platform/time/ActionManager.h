#pragma once
// Runs every node's actions each frame. A target's actions may be paused and resumed as a whole;
// an action added to a paused target stays paused.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);  // leaves no pause state behind
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::vector<Action*> getActionsOfTarget(const Node* target) const;  // in the order added

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    class Slots;
    struct Element;  // kept by value, in the order targets got actions: a frame walks them front to back
    // Pointers into elements_ hold only until an element is added: an action's start or step may add one.
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void removeByTag(int tag, Node* target, bool all);
    void drop(Action*& slot);  // empties the slot; the action's release waits while an update runs
    [[gnu::noinline]] void stepAfterFirst(size_t element, float dt);  // a target's other actions
    // An action off the flat track, on its objects' own step; out of line, off the common frame's way.
    [[gnu::noinline]] void stepObjects(size_t element, size_t slot, float dt);
    void compact();

    std::vector<Element> elements_;
    std::unordered_map<const Node*, size_t> byTarget_;  // each target's place in elements_
    bool updating_ = false;
    bool emptiedSlots_ = false;       // some slot went null since the last compaction
    std::vector<Action*> toRelease_;  // removed during an update: released at its end
};

}  // namespace eng
