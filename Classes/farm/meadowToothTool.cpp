/*
 * Adds to the plain touch drag a memory of the tool's moving parts: attaching records the pose of
 * each, and stopOperate writes those poses back. backToStart does so before it sends the owner
 * home with an eased move. The touch handlers let the base class act first and then narrow the
 * result, by pixel opacity when a touch begins and by the polygon during the drag.
 */
#include "farm/meadowToothTool.h"

#include "common/Registration.h"
#include "common/helper/NodalHelper.h"

REGISTER_CLASS(meadowToothTool);

meadowToothTool::meadowToothTool() {
    bringTop_ = true;
    moveType_ = 0;
}

meadowToothTool::~meadowToothTool() = default;

int meadowToothTool::getMoveTarget() {
    eng::Node* owner = getOwner();
    if (!owner) return -1;
    return getTargetIndex(getCheckPointInPoints(owner->getPosition()));
}

void meadowToothTool::onAdd() {
    TouchMoveComponent::onAdd();
    NodalHelper::visitAllNode(getOwner(), [this](eng::Node* node) {
        // A substring match, so a node named "operateNode2" is recorded too. Each entry retains
        // its node, which keeps the pointer valid even if the part leaves the tree.
        if (node->getName().find(operateNodeName) == std::string::npos) return;
        operateParts_.push_back({eng::RefPtr<eng::Node>(node),
                                 node->getAnchorPoint(),
                                 node->getPosition(),
                                 {node->getScaleX(), node->getScaleY()},
                                 {node->getRotationSkewX(), node->getRotationSkewY()}});
    });
}

void meadowToothTool::stopOperate() {
    for (OperatePart& part : operateParts_) {
        eng::Node* node = part.node.get();
        // An action still running under this tag would move the part again after its pose is
        // restored.
        node->stopActionByTag(backActionTag);
        node->setAnchorPoint(part.anchor);
        node->setPosition(part.position);
        node->setScale(part.scale.x, part.scale.y);
        node->setRotationSkewX(part.rotation.x);
        node->setRotationSkewY(part.rotation.y);
    }
    if (eng::Node* owner = getOwner())
        if (eng::Node* particle = owner->getChildByName("particle")) particle->setVisible(false);
}

void meadowToothTool::backToStart() {
    eng::Node* owner = getOwner();
    if (!startPosition_ || !owner) return;
    // A return already under way is stopped first, so two moves never pull the owner at once.
    owner->stopActionByTag(backActionTag);
    stopOperate();
    auto* back = eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(BACK_OUT_TIME, *startPosition_)),
                                       eng::CallFunc::create([] {}));
    back->setTag(backActionTag);
    owner->runAction(back);
    // The end call is timed afresh, so a second return within 0.2 s ends once, counted from the
    // later call.
    unSchedule(kBackToStartEnd);
    scheduleOnce([this](float dt) { bakeToStartEnd(dt); }, BACK_OUT_TIME, kBackToStartEnd);
}

bool meadowToothTool::opaqueUnder(eng::Touch* touch) const {
    eng::Node* owner = getOwner();
    const eng::Vec2 local = owner->convertToNodeSpace(touch->getLocation());
    const eng::Vec2 anchor = owner->getAnchorPoint();
    // The touched point is drawn at pixel (1, 1) of a 2 x 2 picture with the owner anchored at its corner.
    owner->setAnchorPoint({0, 0});
    const uint8_t alpha = NodalHelper::getPixelAt(local, owner);
    owner->setAnchorPoint(anchor);
    return alpha > OPAQUE_ALPHA;
}

bool meadowToothTool::touchBeganLis(eng::Touch* touch, eng::Event* event) {
    bool taken = TouchMoveComponent::touchBeganLis(touch, event);
    if (taken && touchWithOpacity_) taken = opaqueUnder(touch);
    return taken;
}

void meadowToothTool::touchMoveLis(eng::Touch* touch, eng::Event* event) {
    eng::Node* owner = getOwner();
    if (!owner) return;
    // The limit can only be tested after the base move, so the old position is kept; a step that
    // leaves the polygon is undone whole.
    const eng::Vec2 before = owner->getPosition();
    TouchMoveComponent::touchMoveLis(touch, event);
    if (moveLimit_ && getOwner() && !moveLimit_->containsPoint(getCheckPointInPoints(owner->getPosition())))
        owner->setPosition(before);
}

void meadowToothTool::setBadNodes(const std::vector<eng::Node*>& nodes) {
    // The new list retains its nodes before the old one lets go, so a node in both never loses its
    // last reference in between.
    std::vector<eng::RefPtr<eng::Node>> kept;
    for (eng::Node* node : nodes) kept.emplace_back(node);
    badNodes_.swap(kept);
}

std::vector<eng::Node*> meadowToothTool::getBadNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& node : badNodes_) nodes.push_back(node.get());
    return nodes;
}
