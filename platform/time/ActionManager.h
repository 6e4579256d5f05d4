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
    struct Element;
    Element* find(const Node* target) const;
    void removeByTag(int tag, Node* target, bool all);
    std::vector<Element*> elements_;                      // in the order targets got actions
    std::unordered_map<const Node*, Element*> byTarget_;  // the same elements, found by target
    Element* current_ = nullptr;                          // the element being stepped
};

}  // namespace eng
