#pragma once
// The empty child a component puts under its owner: its entering and leaving the running scene
// resume and pause the component, and the component's touch and tilt listeners hang on it.
#include "eng.h"

class ZRComponent;

class ComponentAnchorNode : public eng::Node {
public:
    static ComponentAnchorNode* create(ZRComponent* component);
    using eng::Node::init;
    bool init(ZRComponent* component);

    void onEnter() override;
    void onExit() override;
    // The component forgets itself here before it goes, so a late enter or exit calls nothing.
    void forgetComponent() { component_ = nullptr; }

    ComponentAnchorNode() = default;

private:
    ZRComponent* component_ = nullptr;  // not retained: the component owns this node
};
