/*
 * Ties a component to its node for keyed events, timers, sub-components and the owner's sound.
 * init makes the anchor node, onAdd hangs it under the owner, creates the event listener and
 * attaches waiting sub-components, and onRemove detaches them again but keeps the event listener
 * and the table for a later onAdd. Timers are registered under this object's address and stay
 * paused until onResume. Methods that call into other components or callbacks walk copies of the
 * tables, since those calls may change them.
 */
#include "common/component/ZRComponent.h"

#include <algorithm>

#include "common/Registration.h"
#include "common/component/ComponentAnchorNode.h"
#include "eng.h"

REGISTER_CLASS(ZRComponent);

namespace {
eng::Director* director() { return eng::Director::getInstance(); }

// The owner itself is tried before findChild, so a node that is the audio node serves as its own
// sound source.
eng::Node* findAudioNode(eng::Node* owner) {
    if (owner->getName() == eng::studio::AudioComponent::NAME) return owner;
    return owner->findChild(eng::studio::AudioComponent::NAME);
}
}  // namespace

ZRComponent::ZRComponent() : dispatcher_(director()->getEventDispatcher()), scheduler_(director()->getScheduler()) {}

ZRComponent::~ZRComponent() {
    // Selectors usually capture this object, so they must leave the scheduler before it is gone.
    scheduler_->unscheduleAllForTarget(schedulerTarget());
    // Removed whatever its priority: a dispatch in progress may still hold the anchor node.
    if (eventListener_) dispatcher_->removeEventListener(eventListener_.get());
    if (anchor_) {
        anchor_->forgetComponent();
        anchor_->removeFromParentAndCleanup(true);
    }
}

bool ZRComponent::init() {
    anchor_.reset(ComponentAnchorNode::create(this));
    // onAdd and onRemove use the anchor without testing it, so a component whose init failed must
    // not be attached.
    if (!anchor_) return false;
    setName(getClassInfo()->getClassName());
    return true;
}

// Disabling also silences dispatch, which tests isEnabled; nothing here pauses selectors that are
// already scheduled.
void ZRComponent::setEnabled(bool enabled) {
    eng::Component::setEnabled(enabled);
    if (eventListener_) eventListener_->setEnabled(enabled);
    if (!components_) return;
    ComponentTable table = *components_;  // a sub-component may change the table
    for (auto& [name, component] : table) component->setEnabled(enabled);
}

void ZRComponent::onAdd() {
    eng::Component::onAdd();
    eng::Node* owner = getOwner();
    if (eng::Node* audioNode = findAudioNode(owner))
        ownerSound_.reset(
            dynamic_cast<eng::studio::AudioComponent*>(audioNode->getComponent(eng::studio::AudioComponent::NAME)));
    // A node can have only one parent, so an anchor that is still attached is left where it is.
    if (!anchor_->getParent()) owner->addChild(anchor_.get());
    // Made once and reused on later attachments. The enabled state is copied over because
    // setEnabled may have run before there was a listener to tell.
    if (!eventListener_) {
        if (eng::EventListener* listener = createLis()) {
            listener->setEnabled(isEnabled());
            eventListener_.reset(listener);
        }
    }
    if (!components_) return;
    ComponentTable table = *components_;
    // Sub-components added before there was an owner are attached now; one that already sits on a
    // node is skipped.
    for (auto& [name, component] : table)
        if (!component->getOwner()) owner->addComponent(component.get());
}

void ZRComponent::onRemove() {
    eng::Node* owner = getOwner();
    // Keyed listeners last for one attachment and must be added again after the next onAdd. A
    // dispatch under way carries on with its own snapshot.
    listeners_.reset();
    // An id of -1 means no effect is held; any other is stopped here so that a loop does not
    // outlast the attachment.
    if (ownerSound_ && soundId_ != -1) {
        eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned>(soundId_));
        soundId_ = -1;
    }
    eng::Component::onRemove();
    dispatcher_->pauseEventListenersForTarget(anchor_.get());
    anchor_->removeFromParentAndCleanup(true);
    // A node being destroyed drops its components itself; touching its list now would break its walk.
    bool ownerDying = owner && owner->getReferenceCount() == 0;
    if (!components_ || ownerDying) return;
    // The table keeps its entries, so the next onAdd can attach the same sub-components again.
    ComponentTable table = *components_;
    for (auto& [name, component] : table)
        if (eng::Node* subOwner = component->getOwner()) subOwner->removeComponent(component.get());
}

void ZRComponent::onResume() {
    // The flag is kept as well as resuming the target because schedule reads it to decide whether
    // a new selector starts paused.
    running_ = true;
    scheduler_->resumeTarget(schedulerTarget());
}

void ZRComponent::onPause() {
    running_ = false;
    scheduler_->pauseTarget(schedulerTarget());
}

void ZRComponent::setTouchPorit(int priority) {
    // Needs the listener that onAdd creates, so a call made earlier has no effect.
    if (!eventListener_) return;
    fixedPriority_ = true;
    // A listener may be registered only once, so it leaves its old place before it gets a fixed
    // priority.
    dispatcher_->removeEventListener(eventListener_.get());
    dispatcher_->addEventListenerWithFixedPriority(eventListener_.get(), priority);
}

// --- listeners

void ZRComponent::addListners(const std::string& key, const OperateListner::CallBack& callback) {
    addListners(OperateListner::create(key, callback));
}

void ZRComponent::addListners(OperateListner* listener) {
    if (!listener) return;
    if (!listeners_) listeners_ = std::make_unique<ListenerList>();
    listeners_->emplace_back(listener);
}

// erase returns the next position, so the iterator advances by hand only past entries that stay.
// With keys a, b, a, dropping a leaves b, a when all is false and just b when it is true.
void ZRComponent::dropListenersWhere(const std::function<bool(OperateListner*)>& matches, bool all) {
    if (!listeners_) return;
    for (auto it = listeners_->begin(); it != listeners_->end();) {
        if (!matches(it->get())) {
            ++it;
            continue;
        }
        it = listeners_->erase(it);
        if (!all) break;
    }
    if (listeners_->empty()) listeners_.reset();
}

void ZRComponent::removeListner(OperateListner* listener, bool all) {
    dropListenersWhere([listener](OperateListner* entry) { return entry == listener; }, all);
}

void ZRComponent::removeListner(const std::string& key, bool all) {
    dropListenersWhere([&key](OperateListner* entry) { return entry->key() == key; }, all);
}

void ZRComponent::dispatcherEvent(const std::string& key) { dispatch(key, nullptr); }

void ZRComponent::dispatcherEventWithData(const std::string& key, const DynAny& value) { dispatch(key, &value); }

void ZRComponent::dispatch(const std::string& key, const DynAny* value) {
    if (!isEnabled() || !listeners_) return;
    // A callback may take this component off its node; both references last until the walk is
    // over.
    KeepAlive keep(this);
    // Callbacks may add or remove listeners: they change the list, never this walk.
    ListenerList snapshot = *listeners_;
    DynAny data = value ? *value : DynAny();  // the caller's value may go with what a callback removes
    for (auto& listener : snapshot) {
        // Tested at each turn: a callback that disables a later listener mutes it in this same
        // round, while one merely removed from the list still gets its call.
        if (!listener->getEnable() || listener->key() != key) continue;
        // A copy, so the running function survives a callback that replaces it on the listener.
        OperateListner::CallBack callback = listener->getCallBack();
        if (value) listener->setData(data);
        if (callback) callback(this, listener.get());
    }
}

// --- selectors

void ZRComponent::setDispatche(eng::EventDispatcher* dispatcher) {
    if (dispatcher && dispatcher != dispatcher_) dispatcher_ = dispatcher;
}

void ZRComponent::schedule(Selector selector, float interval, unsigned repeat, float delay, const std::string& key) {
    // The paused flag is the inverse of running_, so a selector set before the node enters the
    // scene waits for onResume.
    scheduler_->schedule(std::move(selector), schedulerTarget(), interval, repeat, delay, !running_, key);
}

void ZRComponent::scheduleOnce(Selector selector, float delay, const std::string& key) {
    // A repeat count of 0 means a single run, and the wait is given as the delay, not the
    // interval.
    schedule(std::move(selector), 0.0f, 0, delay, key);
}

void ZRComponent::schedule(Selector selector, float interval, const std::string& key) {
    schedule(std::move(selector), interval, eng::Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void ZRComponent::unSchedule(const std::string& key) { scheduler_->unschedule(key, schedulerTarget()); }

bool ZRComponent::isSchedule(const std::string& key) const {
    return scheduler_->isScheduled(key, static_cast<const void*>(this));
}

// --- owner sound

void ZRComponent::playSound() {
    if (!ownerSound_ || soundPlaying_) return;
    if (!ownerSound_->isLoop()) {
        unsigned id = ownerSound_->playEffect();
        // An id of 0 counts as a failed start and is stored as -1.
        soundId_ = id ? static_cast<int>(id) : -1;
        return;
    }
    soundPlaying_ = true;
    if (soundId_ == -1) {
        unsigned id = ownerSound_->playEffect();
        soundId_ = id ? static_cast<int>(id) : -1;
    } else {
        eng::AudioEngine::getInstance()->resumeEffect(static_cast<unsigned>(soundId_));
    }
}

void ZRComponent::pauseSound() {
    if (!ownerSound_ || !soundPlaying_ || soundId_ == -1) return;
    soundPlaying_ = false;
    eng::AudioEngine::getInstance()->pauseEffect(static_cast<unsigned>(soundId_));
}

void ZRComponent::stopSound() {
    if (!ownerSound_) return;
    soundPlaying_ = false;
    if (soundId_ != -1) eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned>(soundId_));
    // Clearing the id makes the next playSound start a new effect instead of resuming the stopped
    // one.
    soundId_ = -1;
}

void ZRComponent::changeSound(const std::string& file) {
    if (ownerSound_) ownerSound_->setFile(file);
}

// --- sub-components

void ZRComponent::addComponent(eng::Component* component) {
    auto* sub = dynamic_cast<ZRComponent*>(component);
    // A component of any other kind is ignored.
    if (!sub) return;
    if (!components_) {
        components_ = std::make_unique<ComponentTable>();
        components_->max_load_factor(1.0f);
    }
    if (components_->count(sub->getName())) return;
    components_->emplace(sub->getName(), sub);
    if (eng::Node* owner = getOwner()) owner->addComponent(sub);
}

ZRComponent* ZRComponent::getComponent(const std::string& name) const {
    if (!components_) return nullptr;
    auto found = components_->find(name);
    return found == components_->end() ? nullptr : found->second.get();
}

bool ZRComponent::removeComponent(const std::string& name) {
    if (!components_) return false;
    auto found = components_->find(name);
    if (found == components_->end()) return false;
    eng::RefPtr<ZRComponent> sub = found->second;  // alive until it is off the node too
    components_->erase(found);
    eng::Node* owner = getOwner();
    if (owner && sub->getOwner() == owner) owner->removeComponent(sub.get());
    return true;
}
