/*
 * Passes the node's enter and exit on to the component only after the base class has handled them,
 * so onResume and onPause run last.
 */
#include "common/component/ComponentAnchorNode.h"

#include "common/component/ZRComponent.h"

ComponentAnchorNode* ComponentAnchorNode::create(ZRComponent* component) {
    return eng::create<ComponentAnchorNode>(component);
}

bool ComponentAnchorNode::init(ZRComponent* component) {
    component_ = component;
    return true;
}

void ComponentAnchorNode::onEnter() {
    eng::Node::onEnter();
    if (component_) component_->onResume();
}

void ComponentAnchorNode::onExit() {
    eng::Node::onExit();
    if (component_) component_->onPause();
}
