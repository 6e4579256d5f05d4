#pragma once
// A behaviour attached to a node, found on it by name; the node retains it.
#include <string>

#include "core/Ref.h"

namespace eng {

class Node;

class Component : public Ref {
public:
    static Component* create();
    virtual bool init() { return true; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Node* getOwner() const { return owner_; }
    virtual void setOwner(Node* owner) { owner_ = owner; }
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual void onAdd() {}     // attached to its owner
    virtual void onRemove() {}  // detached from its owner (also when the owner is destroyed)
    virtual void onEnter() {}   // the owner entered the running scene
    virtual void onExit() {}    // the owner left it

    Component() = default;

protected:
    std::string name_;
    Node* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
