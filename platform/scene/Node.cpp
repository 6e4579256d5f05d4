#include "scene/Node.h"

#include <algorithm>

#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "render/GLProgram.h"
#include "render/detail/RenderContext.h"
#include "scene/Component.h"
#include "scene/Scene.h"
#include "time/Action.h"
#include "time/ActionManager.h"
#include "time/Scheduler.h"

namespace eng {
namespace {
// One counter serves all nodes and moves on with each insert or reorder, so among siblings with
// equal z the later one has the higher number.
unsigned g_globalOrderOfArrival = 1;
Director* director() { return Director::getInstance(); }
}  // namespace

Component* Component::create() { return eng::create<Component>(); }

Node::Node() = default;

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

Node::~Node() {
    for (Node* child : children_) {
        // A child held elsewhere outlives this node, so its back pointer is cleared before the
        // release.
        child->parent_ = nullptr;
        child->release();
    }
    for (Component* component : components_) {
        component->onRemove();
        component->setOwner(nullptr);
        component->release();
    }
    if (userObject_) userObject_->release();
    if (programState_) programState_->release();
    if (program_) program_->release();
    // The managers refer to this node by address; an entry left behind would later be used on
    // freed memory.
    director()->getActionManager()->removeAllActionsFromTarget(this);
    director()->getScheduler()->unscheduleAllForTarget(this);
    director()->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }

uint8_t Node::getDisplayedOpacity() const {
    unsigned opacity = opacity_;
    // The walk stops at the first ancestor that does not cascade, even if one above it does.
    // Integer division rounds down: 128 under a cascading parent of 128 gives 16384 / 255 = 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) opacity = opacity * p->opacity_ / 255;
    return static_cast<uint8_t>(opacity);
}

Color3B Node::getDisplayedColor() const {
    // Wider integers hold the products, which reach 65025 and would not fit in a byte. The walk
    // follows the same stopping rule as the opacity one, with its own flag.
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

void Node::setUserObject(Ref* object) {
    // Retaining the new object before releasing the old keeps it alive when both are the same.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- tree

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_globalOrderOfArrival++;
    children_.push_back(child);
    childrenSorted_ = false;
    // A new child changes the order in the tree, which listeners with scene graph priority depend
    // on.
    director()->getEventDispatcher()->setDirtyForNode(this);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->parent_) return;  // a node has one parent
    child->tag_ = tag;
    // Passes the child's present name on, so adding by tag leaves the name as it was.
    addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZOrder);
    // A child added to a running node has missed its parent's enter calls, so it gets both here.
    // Under a node that is not running it waits for the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Callbacks and cleanup run while the parent link and list entry still stand, so they can reach
// the parent. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // This may drop the last reference to the node, so a caller without its own must not use it
    // afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Exit callbacks may touch the list, so take it whole first.
    std::vector<Node*> children;
    // With the list already empty, a callback that asks to remove one of these children finds
    // nothing, and the child is not released twice.
    children.swap(children_);
    for (Node* child : children) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child after siblings of equal z, even when its z value is
    // unchanged.
    child->orderOfArrival_ = g_globalOrderOfArrival++;
    childrenSorted_ = false;
    director()->getEventDispatcher()->setDirtyForNode(this);
}

void Node::setLocalZOrder(int localZOrder) {
    // Goes through the parent so that the arrival number and the sorted flag change too; without a
    // parent there is no order to update.
    if (parent_)
        parent_->reorderChild(this, localZOrder);
    else
        localZOrder_ = localZOrder;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// A child is tested before its descendants, and its whole branch before the next sibling, so a
// deep match in the first branch wins over a direct second child. The node itself is not tested.
Node* Node::findChild(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* found = child->findChild(name)) return found;
    }
    return nullptr;
}

void Node::sortAllChildren() {
    // Inserts and reorders only clear the flag, so a run of them costs one sort at the next visit.
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// Climbs to the root and returns null unless that root is a scene, as for a node in a detached
// branch.
Scene* Node::getScene() const {
    const Node* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

// --- life cycle

void Node::onEnter() {
    // Set before the children enter, so a child added from one of their callbacks is entered by
    // addChild.
    running_ = true;
    // Children entering may add or remove children: walk a retained copy.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    // Skips children that an earlier callback removed, and ones already entered because they were
    // taken out and added again.
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
    for (Component* component : std::vector<Component*>(components_)) component->onEnter();
    // Starts the actions and schedules that were added while the node was not running and so were
    // stored paused.
    resume();
    director()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    director()->getEventDispatcher()->pauseEventListenersForTarget(this);
    // Cleared before the component and child callbacks, so whatever they add to this node starts
    // paused and a new child is not entered.
    running_ = false;
    for (Component* component : std::vector<Component*>(components_)) component->onExit();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) child->cleanup();
}

// --- transforms

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchorInPoints = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Here the position means the bottom left corner, not the anchor. With size 100 by 50, anchor
    // (0.5, 0.5) and position (10, 20), the anchor goes to (60, 45), so local (0, 0) lands on (10,
    // 20) when nothing is rotated, scaled or skewed.
    if (ignoreAnchor_) {
        x += anchorInPoints.x;
        y += anchorInPoints.y;
    }
    // Local point p maps to position + rotate(scale(skew(p - anchor))); rotation is clockwise. The
    // x axis turns by the Y rotation skew, the y axis by the X one (equal for a plain rotation).
    float radiansX = degreesToRadians(rotationX_), radiansY = degreesToRadians(rotationY_);
    float cosX = std::cos(radiansX), sinX = std::sin(radiansX);
    float cosY = std::cos(radiansY), sinY = std::sin(radiansY);
    AffineTransform toAnchor{1, 0, 0, 1, -anchorInPoints.x, -anchorInPoints.y};
    AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
    // At 90 degrees and scale 1 the x axis becomes (0, -1), a clockwise quarter turn with y
    // pointing up.
    AffineTransform rotateScale{cosY * scaleX_, -sinY * scaleX_, sinX * scaleY_, cosX * scaleY_, x, y};
    return toAnchor.concat(skew).concat(rotateScale);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Each concat applies the next ancestor after what is already gathered, so the order runs from
    // the node outwards to the root.
    for (const Node* p = parent_; p; p = p->parent_) transform = transform.concat(p->getNodeToParentTransform());
    return transform;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

bool Node::hitTest(const Vec2& world) const {
    // Testing in local space keeps the check exact for a rotated or skewed node, where the
    // bounding box would take in extra corners. Visibility is not considered.
    Vec2 local = convertToNodeSpace(world);
    return Rect{0, 0, contentSize_.width, contentSize_.height}.containsPoint(local);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument stores the action paused while the node is not running; onEnter resumes
    // it.
    director()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { director()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { director()->getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director()->getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return director()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// Acts on this node alone; children are not paused, and event listeners are handled apart in
// onEnter and onExit.
void Node::pause() {
    director()->getActionManager()->pauseTarget(this);
    director()->getScheduler()->pauseTarget(this);
}

void Node::resume() {
    director()->getActionManager()->resumeTarget(this);
    director()->getScheduler()->resumeTarget(this);
}

// --- schedules

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat count of zero means one call, made after the delay.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { director()->getScheduler()->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { director()->getScheduler()->unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return director()->getScheduler()->isScheduled(key, this); }

void Node::scheduleUpdate() {
    // Takes the key "update" in the node's schedules, which unscheduleUpdate relies on, so other
    // callbacks should use different keys.
    schedule([this](float dt) { update(dt); }, "update");
}

// --- components

bool Node::addComponent(Component* component) {
    // Refuses a component that already has an owner or whose name is taken here, which keeps
    // lookup by name unambiguous.
    if (!component || component->getOwner() || getComponent(component->getName())) return false;
    component->retain();
    components_.push_back(component);
    // The owner is set before onAdd so the component can reach its node there.
    component->setOwner(this);
    component->onAdd();
    if (running_) component->onEnter();
    return true;
}

Component* Node::getComponent(const std::string& name) const {
    for (Component* component : components_)
        if (component->getName() == name) return component;
    return nullptr;
}

bool Node::removeComponent(Component* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return false;
    // Leaves the list before its callbacks run, so a lookup from inside them no longer finds it.
    // The list's reference is released last, since that may destroy it.
    components_.erase(it);
    if (running_) component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
    return true;
}

// An unknown name gives null, which is not in the list, so the result is false.
bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

void Node::removeAllComponents() {
    while (!components_.empty()) removeComponent(components_.back());
}

// --- drawing

void Node::visit() {
    // Starts from the identity, so the node's own transform applies but its ancestors' do not.
    // With no current context nothing is drawn.
    if (RenderContext* context = RenderContext::current()) visit(*context, AffineTransform::IDENTITY);
}

void Node::setGLProgramState(GLProgramState* state) {
    if (state) state->retain();
    if (programState_) programState_->release();
    programState_ = state;
}

void Node::setGLProgram(GLProgram* program) {
    if (program) program->retain();
    if (program_) program_->release();
    program_ = program;
}

void Node::visit(RenderContext& context, const AffineTransform& parentTransform) {
    // Returning here hides the whole branch, because children are reached only through this call.
    if (!visible_) return;
    AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
    // Must come before the loops: the first stops at the first child with z of zero or more, so it
    // needs ascending order. With z values -1, 0 and 2, the first child is drawn, then this node,
    // then the other two.
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(context, transform);
    draw(context, transform);
    for (; i < children_.size(); ++i) children_[i]->visit(context, transform);
}

}  // namespace eng
