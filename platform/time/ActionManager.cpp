#include "time/ActionManager.h"

#include <algorithm>

#include "scene/Node.h"
#include "time/Action.h"
#include "time/detail/ActionTrack.h"

namespace eng {

// A target's actions, the first few held inline: most targets run one or two actions, and a
// frame then reads them without a jump to memory of their own.
class ActionManager::Slots {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Action*& operator[](size_t i) { return i < INLINE ? inline_[i] : more_[i - INLINE]; }
    Action* operator[](size_t i) const { return i < INLINE ? inline_[i] : more_[i - INLINE]; }
    void push_back(Action* action) {
        if (size_ < INLINE)
            inline_[size_] = action;
        else
            more_.push_back(action);
        ++size_;
    }
    size_t running() const {  // the slots still holding an action
        size_t count = 0;
        for (size_t i = 0; i < size_; ++i) count += (*this)[i] != nullptr;
        return count;
    }
    Action* front() const { return inline_[0]; }  // null when empty
    bool contains(const Action* action) const {
        for (size_t i = 0; i < size_; ++i)
            if ((*this)[i] == action) return true;
        return false;
    }
    void eraseNulls() {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i)
            if (Action* action = (*this)[i]) (*this)[kept++] = action;
        for (size_t i = kept; i < INLINE; ++i) inline_[i] = nullptr;
        size_ = kept;
        more_.resize(kept > INLINE ? kept - INLINE : 0);
    }

private:
    static constexpr size_t INLINE = 2;
    Action* inline_[INLINE] = {};
    std::vector<Action*> more_;
    size_t size_ = 0;
};

constexpr size_t PREFETCH_AHEAD = 8;

struct ActionManager::Element {
    Node* target;   // retained while it has actions
    Slots actions;  // retained; null marks one removed since the last compaction
    bool paused = false;
    // What the flat track last went through below the first action: asked for from memory a few
    // elements ahead, all at once rather than one pointer after another. Only ever a hint.
    const void* lastTrack[ActionTrack::TRACE] = {};
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::drop(Action*& slot) {
    Action* removed = slot;
    slot = nullptr;
    emptiedSlots_ = true;
    // An update may be inside this very action's step: it must outlive the step.
    if (updating_)
        toRelease_.push_back(removed);
    else
        removed->release();
}

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        target->retain();
        byTarget_[target] = elements_.size();
        element = &elements_.emplace_back(Element{target, {}, paused});
    } else if (element->actions.running() == 0) {
        element->paused = paused;  // an emptied entry waits for the frame's end to go: treat it as gone
    }
    if (element->actions.contains(action)) return;
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element& element : elements_) {
        for (size_t i = 0; i < element.actions.size(); ++i)
            if (element.actions[i] == action) {
                drop(element.actions[i]);
                return;
            }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        if (element->actions[i]) drop(element->actions[i]);
    element->paused = false;  // stop-all leaves no pause state behind
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const Element& element : elements_) targets.push_back(element.target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
    if (!updating_) {
        std::vector<Element> all;
        all.swap(elements_);
        byTarget_.clear();
        emptiedSlots_ = false;
        for (Element& element : all) element.target->release();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeByTag(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, Node* target) { removeByTag(tag, target, true); }

void ActionManager::removeByTag(int tag, Node* target, bool all) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action*& action = element->actions[i];
        if (!action || action->getTag() != tag) continue;
        drop(action);  // the slot stays until the frame's end: an update may be walking it
        if (!all) return;
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target))
        for (size_t i = 0; i < element->actions.size(); ++i)
            if (Action* action = element->actions[i]; action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->actions.running() : 0;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> result;
    if (const Element* element = find(target))
        for (size_t i = 0; i < element->actions.size(); ++i)
            if (Action* action = element->actions[i]) result.push_back(action);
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
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    // Elements added during the pass wait for the next frame. An element holds its target and
    // actions until the pass is over (what a step removes is released at its end), so a step may
    // remove its own node or action without either going while it runs. A step may also add
    // elements or actions, so both are found again by index after every step.
    updating_ = true;
    const size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        // The actions and their nodes live apart from the list: ask for them a few elements
        // ahead, so that a frame over many targets waits for memory less often.
        if (i + PREFETCH_AHEAD < count) {
            const Element& ahead = elements_[i + PREFETCH_AHEAD];
            __builtin_prefetch(ahead.actions.front());
            for (const void* object : ahead.lastTrack) __builtin_prefetch(object);
            __builtin_prefetch(&ahead.target->getPosition());
        }
        // Most targets run one action: the first runs here, the rest (if any) on their own way.
        Element& element = elements_[i];
        if (element.paused) continue;
        // The common frame of a built-in composition runs flat.
        Action* first = element.actions.front();
        if (first && !ActionTrack::step(first, dt, element.lastTrack)) stepObjects(i, 0, dt);
        if (elements_[i].actions.size() > 1) [[unlikely]]  // found again: a step may add elements
            stepAfterFirst(i, dt);
    }
    updating_ = false;
    if (emptiedSlots_) compact();
}

void ActionManager::stepAfterFirst(size_t i, float dt) {
    for (size_t j = 1;; ++j) {
        Element& element = elements_[i];  // found again after every step
        if (element.paused || j >= element.actions.size()) return;
        Action* action = element.actions[j];
        if (action && !ActionTrack::step(action, dt, nullptr)) stepObjects(i, j, dt);
    }
}

void ActionManager::stepObjects(size_t element, size_t slot, float dt) {
    Action* action = elements_[element].actions[slot];  // as the track found it: it changed nothing
    action->step(dt);
    Action*& held = elements_[element].actions[slot];
    if (held == action && action->isDone()) {
        drop(held);  // out of the list before its stop runs
        action->stop();
    }
}

void ActionManager::compact() {
    emptiedSlots_ = false;
    // Drop emptied slots and elements left with no actions. Actions and targets are released only
    // once the list is consistent again: a release may destroy a node, which asks this manager.
    std::vector<Node*> emptied;
    size_t kept = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element& element = elements_[i];
        element.actions.eraseNulls();
        if (element.actions.empty()) {
            byTarget_.erase(element.target);
            emptied.push_back(element.target);
            continue;
        }
        if (kept != i) {
            elements_[kept] = std::move(element);
            byTarget_[elements_[kept].target] = kept;
        }
        ++kept;
    }
    elements_.resize(kept);
    std::vector<Action*> removed;
    removed.swap(toRelease_);
    for (Action* action : removed) action->release();
    for (Node* target : emptied) target->release();
}

}  // namespace eng
