/*
 * Converts points between a node's own space, its parent's space and the world, and changes or
 * walks the node tree. Placement goes through the world: a fraction of one node's content becomes
 * a world point, which is then brought into the other node's parent space, where positions are
 * set. The functions keep no state; the walks and the change of parent hold references so that
 * nodes stay alive while the tree changes.
 */
#include "common/helper/NodalHelper.h"

namespace {
void visitFrom(eng::Node* node, const std::function<void(eng::Node*)>& function) {
    function(node);
    // Copied after the call, so children the function has just added to this node are walked too;
    // the references keep a sibling alive if a later call removes it.
    std::vector<eng::RefPtr<eng::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (auto& child : children) visitFrom(child.get(), function);
}

eng::Node* findFrom(eng::Node* node, const std::function<bool(eng::Node*)>& predicate) {
    if (predicate(node)) return node;
    std::vector<eng::RefPtr<eng::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (auto& child : children)
        if (eng::Node* found = findFrom(child.get(), predicate)) return found;
    return nullptr;
}
}  // namespace

eng::Vec2 NodalHelper::getLocationPosByOtherNode(eng::Node* node, eng::Node* other, const eng::Vec2& ratio) {
    eng::Vec2 point = ratio == eng::Vec2(0.5f, 0.5f) ? other->getAnchorPoint() : ratio;
    return getNodePosLocation(node, getNodeWordPos(other, point));
}

eng::Vec2 NodalHelper::getNodeWordPos(eng::Node* node, const eng::Vec2& ratio) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width * ratio.x, size.height * ratio.y});
}

eng::Vec2 NodalHelper::getNodePosLocation(eng::Node* node, const eng::Vec2& world) {
    eng::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

eng::Rect NodalHelper::getNodeRectInWorld(eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return {node->convertToWorldSpace({0, 0}), {size.width * node->getScaleX(), size.height * node->getScaleY()}};
}

eng::Vec2 NodalHelper::getNodeCenterLocal(eng::Node* node) {
    if (!node) return {0, 0};
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

bool NodalHelper::isPointInNode(eng::Node* node, const eng::Vec2& world) {
    if (!node) return false;
    // The conversion undoes scale and rotation, so the plain content size is the right box to
    // test.
    eng::Vec2 local = node->convertToNodeSpace(world);
    const eng::Size& size = node->getContentSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(local);
}

eng::Vec2 NodalHelper::change(eng::Node* node, const eng::Vec2& p) {
    const eng::Size& size = node->getContentSize();
    // For a 40 by 20 node at (100, 100), the parent point (110, 105) gives (30, 15).
    return {p.x - node->getPositionX() + size.width / 2, p.y - node->getPositionY() + size.height / 2};
}

void NodalHelper::reAddNode(eng::Node* node, eng::Node* newParent) {
    if (!node || !newParent) return;
    // A node that ignores its anchor is positioned by its lower-left corner, so that corner is the
    // point to keep.
    eng::Vec2 local = node->isIgnoreAnchorPointForPosition() ? eng::Vec2() : node->getAnchorPointInPoints();
    // Must be taken before the removal, while the old parent still counts in the conversion.
    eng::Vec2 world = node->convertToWorldSpace(local);
    // The old parent may own the last reference.
    eng::RefPtr<eng::Node> hold(node);
    node->removeFromParentAndCleanup(false);
    node->setPosition(newParent->convertToNodeSpace(world));
    newParent->addChild(node, node->getLocalZOrder());
}

void NodalHelper::nodeMoveLimit(eng::Node* node, const eng::Vec2& min, const eng::Vec2& max) {
    eng::Vec2 p = node->getPosition();
    // The minimum is applied last and wins when the bounds cross: with min 10 and max 5, 7 becomes
    // 5 and then 10.
    if (p.x >= max.x) p.x = max.x;
    if (p.x <= min.x) p.x = min.x;
    if (p.y >= max.y) p.y = max.y;
    if (p.y <= min.y) p.y = min.y;
    node->setPosition(p);
}

void NodalHelper::visitAllNode(eng::Node* node, const std::function<void(eng::Node*)>& function) {
    if (!node || !function) return;
    eng::RefPtr<eng::Node> hold(node);
    visitFrom(node, function);
}

eng::Node* NodalHelper::findNode_if(eng::Node* node, const std::function<bool(eng::Node*)>& predicate) {
    if (!node || !predicate) return nullptr;
    eng::RefPtr<eng::Node> hold(node);
    return findFrom(node, predicate);
}

void NodalHelper::AddNode(eng::Node* child, eng::Node* parent, const eng::Vec2& position, int zOrder, int tag) {
    if (!child || !parent) return;
    parent->addChild(child, zOrder, tag);
    child->setPosition(position);
}
