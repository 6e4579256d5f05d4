#include "time/ActionManager.h"

#include <algorithm>

#include "scene/Node.h"
#include "time/Action.h"

namespace eng {

struct ActionManager::Element {
    Node* target;                  // retained while it has actions
    std::vector<Action*> actions;  // retained; null marks one removed during an update
    bool paused = false;
};

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        element = new Element{target, {}, paused};
        target->retain();
        elements_.push_back(element);
        byTarget_[target] = element;
    } else if (std::none_of(element->actions.begin(), element->actions.end(), [](Action* a) { return a; })) {
        element->paused = paused;  // an emptied entry waits for the frame's end to go: treat it as gone
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) return;
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* element : elements_) {
        auto it = std::find(element->actions.begin(), element->actions.end(), action);
        if (it != element->actions.end()) {
            *it = nullptr;
            action->release();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (Action*& action : element->actions) {
        if (!action) continue;
        Action* removed = action;
        action = nullptr;
        removed->release();
    }
    element->paused = false;  // stop-all leaves no pause state behind
}

void ActionManager::removeAllActions() {
    for (Element* element : std::vector<Element*>(elements_)) removeAllActionsFromTarget(element->target);
    if (!current_) {
        std::vector<Element*> all;
        all.swap(elements_);
        byTarget_.clear();
        for (Element* element : all) {
            element->target->release();
            delete element;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeByTag(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, Node* target) { removeByTag(tag, target, true); }

void ActionManager::removeByTag(int tag, Node* target, bool all) {
    Element* element = find(target);
    if (!element) return;
    for (Action*& action : element->actions) {
        if (!action || action->getTag() != tag) continue;
        Action* removed = action;
        action = nullptr;  // the slot stays until the frame's end: an update may be walking it
        removed->release();
        if (!all) return;
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* element = find(target))
        for (Action* action : element->actions)
            if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                       [](Action* a) { return a != nullptr; }))
                   : 0;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> result;
    if (Element* element = find(target))
        for (Action* action : element->actions)
            if (action) result.push_back(action);
    return result;
}

void ActionManager::pauseTarget(Node* target) {
    // A node that has no actions yet passes its running state when it adds one.
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    // Elements added during the pass wait for the next frame; each element's target is kept
    // alive while its actions step, since a step may remove the node from its parent.
    size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        Element* element = elements_[i];
        if (element->paused) continue;
        RefPtr<Node> keepAlive(element->target);
        current_ = element;
        for (size_t j = 0; j < element->actions.size(); ++j) {
            Action* action = element->actions[j];
            if (!action) continue;
            action->retain();
            action->step(dt);
            if (element->actions[j] == action && action->isDone()) {
                element->actions[j] = nullptr;
                action->stop();
                action->release();
            }
            action->release();
            if (element->paused) break;
        }
        current_ = nullptr;
    }
    // Drop finished entries and elements left with no actions. Targets are released only once
    // the list is consistent again: a release may destroy a node, which asks this manager.
    std::vector<Element*> emptied;
    std::erase_if(elements_, [this, &emptied](Element* element) {
        std::erase(element->actions, nullptr);
        if (!element->actions.empty()) return false;
        byTarget_.erase(element->target);
        emptied.push_back(element);
        return true;
    });
    for (Element* element : emptied) {
        element->target->release();
        delete element;
    }
}

}  // namespace eng
