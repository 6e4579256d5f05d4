#pragma once
// The base of every component attached to a scene node. Its name is its registry class name, so
// a screen finds it on the node by that string. It raises string-keyed events to its listeners,
// runs its own timed selectors while its node is in the running scene, owns the touch or tilt
// listener a subclass makes, carries sub-components attached to the same node, and plays the
// sound its owner's scene file gives it.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/DynObject.h"
#include "common/component/ComponentEventKeys.h"
#include "common/component/DynAny.h"
#include "common/component/OperateListner.h"
#include "eng.h"

namespace eng::studio {
class AudioComponent;
}

class ComponentAnchorNode;

class ZRComponent : public eng::Component, public DynObject {
    DYN_DECLARE_CLASS(ZRComponent)
public:
    using Selector = std::function<void(float)>;
    using ListenerList = std::vector<eng::RefPtr<OperateListner>>;
    using ComponentTable = std::unordered_map<std::string, eng::RefPtr<ZRComponent>>;

    ZRComponent();
    ~ZRComponent() override;

    bool init() override;
    void setEnabled(bool enabled) override;
    void onAdd() override;
    void onRemove() override;

    virtual void onResume();
    virtual void onPause();
    virtual void setTouchPorit(int priority);
    virtual void addListners(const std::string& key, const OperateListner::CallBack& callback);
    virtual void addListners(OperateListner* listener);
    virtual void removeListner(OperateListner* listener, bool all);
    virtual void removeListner(const std::string& key, bool all);
    virtual void dispatcherEvent(const std::string& key);
    virtual void dispatcherEventWithData(const std::string& key, const DynAny& value);
    virtual eng::EventListener* createLis() { return nullptr; }

    void setDispatche(eng::EventDispatcher* dispatcher);
    eng::EventDispatcher* getDispatche() const { return dispatcher_; }
    eng::EventListener* getEventListener() const { return eventListener_.get(); }
    bool isRunning() const { return running_; }

    // Selectors are keyed per component, as the engine's node schedules are.
    void schedule(Selector selector, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(Selector selector, float delay, const std::string& key);
    void schedule(Selector selector, float interval, const std::string& key);
    void unSchedule(const std::string& key);
    bool isSchedule(const std::string& key) const;

    void playSound();
    void pauseSound();
    void stopSound();
    void changeSound(const std::string& file);
    int getSoundId() const { return soundId_; }

    // Sub-components attach to this component's owner; one per class name, the first one stays.
    void addComponent(eng::Component* component);
    ZRComponent* getComponent(const std::string& name) const;
    // Drops it from the table (releasing it) and takes it off the owner it shares with this one.
    bool removeComponent(const std::string& name);
    const ComponentTable* getComponents() const { return components_.get(); }

    // Null while no listener is registered: the list is dropped whenever it empties.
    const ListenerList* getListners() const { return listeners_.get(); }

protected:
    // Keeps this component and its owner alive for the length of a call that may remove them.
    class KeepAlive {
    public:
        explicit KeepAlive(ZRComponent* component) : component_(component), owner_(component->getOwner()) {}

    private:
        eng::RefPtr<ZRComponent> component_;
        eng::RefPtr<eng::Node> owner_;
    };

    void* schedulerTarget() { return static_cast<void*>(this); }
    ComponentAnchorNode* getAnchorNode() const { return anchor_.get(); }
    eng::Scheduler* getScheduler() const { return scheduler_; }

    eng::RefPtr<eng::EventListener> eventListener_;
    eng::EventDispatcher* dispatcher_;
    eng::Scheduler* scheduler_;
    eng::RefPtr<ComponentAnchorNode> anchor_;
    std::unique_ptr<ComponentTable> components_;
    std::unique_ptr<ListenerList> listeners_;
    bool running_ = false;
    bool soundPlaying_ = false;
    eng::RefPtr<eng::studio::AudioComponent> ownerSound_;
    int soundId_ = -1;
    bool fixedPriority_ = false;

private:
    void dispatch(const std::string& key, const DynAny* value);
    void dropListenersWhere(const std::function<bool(OperateListner*)>& matches, bool all);
};
