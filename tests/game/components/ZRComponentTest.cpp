// The component base: listeners in order on a snapshot, data kept by listeners, the enabled
// switch, sub-components, selectors that run only in the running scene, the owner sound, and
// components that remove themselves inside their own events.
#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "audio/AudioEngine.h"
#include "common/component/AccleRoteComponent.h"
#include "common/component/DragFall.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TimerChangeComponent.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/component/TouchLineComonent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/TouchNodeComponent.h"
#include "common/component/TouchScaleRoteComponent.h"
#include "studio/AudioComponent.h"

using namespace components_test;

namespace {

class ZRComponentTest : public ScreenTest {};

TEST_F(ZRComponentTest, EveryMatchingEnabledListenerRunsInTheOrderAdded) {
    auto* component = make<ZRComponent>();
    std::vector<std::string> calls;
    component->addListners("key", [&](ZRComponent*, OperateListner*) { calls.push_back("first"); });
    auto* off = OperateListner::create("key", [&](ZRComponent*, OperateListner*) { calls.push_back("off"); });
    // A disabled listener stays in the component's list and is passed over when its key is raised,
    // so it needs no removal to be silenced.
    off->setEnable(false);
    component->addListners(off);
    component->addListners("other", [&](ZRComponent*, OperateListner*) { calls.push_back("other"); });
    component->addListners("key", [&](ZRComponent*, OperateListner*) { calls.push_back("third"); });
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(ZRComponentTest, ListenersChangedByACallbackChangeOnlyLaterDispatches) {
    auto* component = make<ZRComponent>();
    std::vector<std::string> calls;
    // Created before the first listener, whose callback needs the pointer to remove it, but added
    // after that one. It is therefore still waiting its turn when it is removed.
    OperateListner* later =
        OperateListner::create("key", [&](ZRComponent*, OperateListner*) { calls.push_back("later"); });
    component->addListners("key", [&](ZRComponent* raising, OperateListner* self) {
        calls.push_back("remover");
        raising->removeListner(self, false);
        raising->removeListner(later, false);  // still called in this dispatch: it is in the snapshot
        raising->addListners("key", [&](ZRComponent*, OperateListner*) { calls.push_back("added"); });
    });
    component->addListners(later);
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "later"}));
    calls.clear();
    // Both original listeners are gone by now, and the one added during the first dispatch is
    // heard for the first time.
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(ZRComponentTest, ADisabledComponentRaisesNothingUntilEnabledAgain) {
    auto* component = make<ZRComponent>();
    int calls = 0;
    component->addListners("key", [&](ZRComponent*, OperateListner*) { ++calls; });
    component->setEnabled(false);
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, 0);
    component->setEnabled(true);
    // The count ends at 1 and not 2: an event raised while the component is disabled is lost, not
    // kept for later.
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, 1);
}

TEST_F(ZRComponentTest, AListenerKeepsTheDataOfTheLastEventWithData) {
    auto* component = make<ZRComponent>();
    std::vector<int> seen;
    // The data is read from the listener and not from the event. An event without data leaves the
    // earlier 7 in place, so a callback cannot tell from getData() alone whether the value came
    // with this event.
    component->addListners(
        "key", [&](ZRComponent*, OperateListner* listener) { seen.push_back(listener->getData().value<int>(-100)); });
    component->dispatcherEventWithData("key", 7);
    component->dispatcherEvent("key");
    component->dispatcherEventWithData("key", eng::Vec2(1, 2));  // another kind: an int reader gets its fallback
    EXPECT_EQ(seen, (std::vector<int>{7, 7, -100}));
}

TEST_F(ZRComponentTest, RemovingByKeyTakesTheFirstOrAllAndAnEmptyListIsDropped) {
    auto* component = make<ZRComponent>();
    std::vector<int> calls;
    for (int i = 0; i < 3; ++i)
        component->addListners("key", [&calls, i](ZRComponent*, OperateListner*) { calls.push_back(i); });
    // With false, only the first listener with the key goes, here number 0. With true, as further
    // down, all that are left go.
    component->removeListner("key", false);
    component->dispatcherEvent("key");
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    component->removeListner("key", true);
    // When the last listener goes, the list itself goes too, so a caller of getListners() must be
    // ready for null. The next addListners makes a new list.
    EXPECT_EQ(component->getListners(), nullptr);
    component->addListners("key", [&](ZRComponent*, OperateListner*) { calls.push_back(9); });
    ASSERT_NE(component->getListners(), nullptr);
    EXPECT_EQ(component->getListners()->size(), 1u);
}

TEST_F(ZRComponentTest, DetachingDropsTheListenersAndReattachingTakesTouchesAgain) {
    eng::Node* node = addNode({100, 100}, {200, 200});
    auto* tap = make<TouchNodeComponent>();
    EventRecord before;
    before.listen(tap, {ComponentTouchEnd});
    node->addComponent(tap);
    // Holds a reference across the removal. Otherwise the node could give up the last one, and the
    // component could not be attached again.
    eng::RefPtr<TouchNodeComponent> held(tap);
    node->removeComponent(tap);
    EXPECT_EQ(tap->getListners(), nullptr);
    node->addComponent(tap);
    EventRecord after;
    // Detaching dropped the earlier listeners, so whoever reattaches a component has to register
    // again. The touch listening itself comes back with the attachment.
    after.listen(tap, {ComponentTouchBegan, ComponentTouchEnd});
    eng::harness::tap(eng::Vec2(200, 200));
    EXPECT_TRUE(before.heard.empty());
    EXPECT_EQ(after.keys(), (std::vector<std::string>{ComponentTouchBegan, ComponentTouchEnd}));
}

TEST_F(ZRComponentTest, SubComponentsAreOnePerNameAndAttachWithTheirParent) {
    eng::Node* node = addNode({100, 100}, {200, 200});
    auto* parent = make<ZRComponent>();
    auto* first = make<TouchNodeComponent>();
    auto* second = make<TouchNodeComponent>();
    parent->addComponent(first);
    // The name is already taken by the first component, so this one is not added and does not
    // replace it.
    parent->addComponent(second);
    parent->addComponent(eng::Component::create());  // not one of ours: ignored
    EXPECT_EQ(parent->getComponent("TouchNodeComponent"), first);
    // A sub-component has no owner until its parent is attached. Adding the parent to the node
    // then attaches the sub-component to the same node, where it can be found by its name.
    EXPECT_EQ(first->getOwner(), nullptr);
    node->addComponent(parent);
    EXPECT_EQ(node->getComponent("TouchNodeComponent"), first);
    auto* late = make<TouchMoveComponent>();
    parent->addComponent(late);  // the owner is known: attached at once
    EXPECT_EQ(node->getComponent("TouchMoveComponent"), late);
    // Removal through the parent clears both places, the parent's own table and the node. Removing
    // the parent from the node, at the end, takes its remaining sub-component off the node as
    // well.
    EXPECT_TRUE(parent->removeComponent("TouchMoveComponent"));
    EXPECT_EQ(node->getComponent("TouchMoveComponent"), nullptr);
    EXPECT_EQ(parent->getComponent("TouchMoveComponent"), nullptr);
    node->removeComponent(parent);
    EXPECT_EQ(node->getComponent("TouchNodeComponent"), nullptr);
}

TEST_F(ZRComponentTest, DisablingReachesTheTouchListenerAndEverySubComponent) {
    eng::Node* node = addNode({100, 100}, {200, 200});
    auto* parent = make<TouchNodeComponent>();
    auto* sub = make<TouchMoveComponent>();
    parent->addComponent(sub);
    node->addComponent(parent);
    EventRecord record;
    // Both components write to the same record, so one empty check after the tap covers the parent
    // and its sub-component together.
    record.listen(parent, {ComponentTouchBegan});
    record.listen(sub, {ComponentTouchBegan});
    parent->setEnabled(false);
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_FALSE(parent->getEventListener()->isEnabled());
    eng::harness::tap(eng::Vec2(200, 200));
    EXPECT_TRUE(record.heard.empty());
}

TEST_F(ZRComponentTest, SelectorsRunOnlyWhileTheNodeIsInTheRunningScene) {
    // The node starts outside the scene and is taken out again later, so the test holds its own
    // reference to keep it alive throughout.
    eng::RefPtr<eng::Node> node(eng::Node::create());
    auto* component = make<ZRComponent>();
    node->addComponent(component);
    int fired = 0;
    // Scheduling is accepted before the node is in the scene, but time spent outside does not fire
    // it. It starts once the component is running.
    component->schedule([&](float) { ++fired; }, 0.1f, "tick");
    eng::harness::advance(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(component->isRunning());
    screen->addChild(node.get());
    EXPECT_TRUE(component->isRunning());
    eng::harness::advance(0.5);
    // Half a second at 0.1 second steps gives about five calls. Asking for at least four leaves
    // room for rounding to whole frames.
    EXPECT_GE(fired, 4);
    // Without cleanup, the selector is paused and not removed. That is why the count stands still
    // while isSchedule("tick") stays true at the end.
    node->removeFromParentAndCleanup(false);
    int before = fired;
    eng::harness::advance(0.5);
    EXPECT_EQ(fired, before);
    EXPECT_TRUE(component->isSchedule("tick"));
}

TEST_F(ZRComponentTest, AFixedPriorityListenerIsAskedBeforeTheNodesOnTop) {
    eng::Node* below = addNode({100, 100}, {200, 200});
    eng::Node* above = addNode({100, 100}, {200, 200});
    auto* lower = make<TouchNodeComponent>();
    auto* upper = make<TouchNodeComponent>();
    below->addComponent(lower);
    above->addComponent(upper);
    EventRecord lowerHeard, upperHeard;
    lowerHeard.listen(lower, {ComponentTouchBegan});
    upperHeard.listen(upper, {ComponentTouchBegan});
    eng::harness::tap(eng::Vec2(200, 200));
    EXPECT_EQ(upperHeard.heard.size(), 1u);
    EXPECT_TRUE(lowerHeard.heard.empty());
    // Gives the lower component a fixed priority, which is asked before the order of the nodes on
    // screen counts. It then swallows the second tap, so its own count rises to 1 while the upper
    // one stays at the 1 from the first tap.
    lower->setTouchPorit(-1);
    eng::harness::tap(eng::Vec2(200, 200));
    EXPECT_EQ(lowerHeard.heard.size(), 1u);
    EXPECT_EQ(upperHeard.heard.size(), 1u);
}

TEST_F(ZRComponentTest, TheOwnerSoundPlaysFromTheAudioNodeAndALoopResumes) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    eng::Node* silent = addNode({10, 10}, {50, 50});
    auto* quiet = make<ZRComponent>();
    silent->addComponent(quiet);
    // The mark stands for a position among the effects played. It must not move when a component
    // plays a sound on a node that has no audio child.
    size_t mark = audio->mark();
    quiet->playSound();
    EXPECT_EQ(audio->mark(), mark);

    eng::Node* node = addNode({10, 10}, {100, 100});
    // The sound belongs to a child node named "Audio" that carries an AudioComponent; the
    // component under test is never given a file itself.
    eng::Node* audioNode = addNode({0, 0}, {0, 0}, node, "Audio");
    audioNode->addComponent(eng::studio::AudioComponent::create("sound/pour.mp3", true));
    auto* component = make<ZRComponent>();
    node->addComponent(component);
    component->playSound();
    int id = component->getSoundId();
    // An id of -1 means that no sound was started. The test stops here in that case, since the id
    // is cast to unsigned below.
    ASSERT_NE(id, -1);
    component->pauseSound();
    EXPECT_EQ(audio->getEffectState(static_cast<unsigned>(id)), eng::SoundState::Paused);
    // Playing a paused loop resumes it and starts no second one: the id stays the same, and the
    // file appears once among the effects played since the mark.
    component->playSound();
    EXPECT_EQ(component->getSoundId(), id);
    EXPECT_EQ(audio->getEffectState(static_cast<unsigned>(id)), eng::SoundState::Playing);
    EXPECT_EQ(audio->effectsPlayedSince(mark), (std::vector<std::string>{"sound/pour.mp3"}));
    node->removeComponent(component);  // detaching stops it
    EXPECT_NE(audio->getEffectState(static_cast<unsigned>(id)), eng::SoundState::Playing);
}

TEST_F(ZRComponentTest, EveryComponentClassIsCreatedByItsNameAndCarriesIt) {
    // These strings are also what getComponent and removeComponent look up, so the spelling is
    // part of the contract. A class renamed without its string would no longer be found.
    const char* names[] = {"ZRComponent",          "TouchComponent",     "TouchNodeComponent",
                           "TouchMoveComponent",   "TouchLineComonent",  "TouchScaleRoteComponent",
                           "AccleComponent",       "AccleRoteComponent", "TouchAccleRoteComponent",
                           "TimerChangeComponent", "DragFall",           "MoveHideShade"};
    for (const char* name : names) {
        auto* component = dynamic_cast<ZRComponent*>(DynObject::createDynObject(name));
        // The cast gives null both when nothing was created for the name and when the object is
        // not a ZRComponent, so this one check covers both cases.
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->getName(), name);
        EXPECT_EQ(component->getClassInfo()->getClassName(), name);
    }
}

// A screen may remove the raising component, and its node, inside the component's own event.
TEST_F(ZRComponentTest, AComponentRemovedInsideItsOwnEventFinishesTheDispatch) {
    // The node gets a name so that the end of the test can look for it without keeping a pointer
    // to it.
    eng::Node* node = addNode({100, 100}, {200, 200}, nullptr, "piece");
    auto* tap = make<TouchNodeComponent>();
    node->addComponent(tap);
    int laterCalls = 0;
    tap->addListners(ComponentTouchEnd, [](ZRComponent* raising, OperateListner*) {
        // The owner is fetched before the component is detached, because it is still needed to
        // take the node out of the scene.
        eng::Node* owner = raising->getOwner();
        owner->removeComponent("TouchNodeComponent");
        owner->removeFromParent();
    });
    // Listens to the same key after the listener that removes everything. It must still run,
    // because a dispatch works through the listeners it started with.
    tap->addListners(ComponentTouchEnd, [&](ZRComponent* raising, OperateListner*) {
        EXPECT_EQ(raising->getName(), "TouchNodeComponent");  // still alive: the dispatch holds it
        ++laterCalls;
    });
    // These are plain pointers, so clearing them releases nothing. From here on the scene is what
    // keeps the node and its component, and the tap removes both.
    tap = nullptr;
    node = nullptr;
    eng::harness::tap(eng::Vec2(200, 200));
    eng::harness::advance(0.1);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(eng::harness::find("piece"), nullptr);
}

// The cut steps drop their line component from the parent's table inside its own move event.
TEST_F(ZRComponentTest, ASubComponentDroppedByNameInsideItsOwnMoveEvent) {
    eng::Node* knife = addNode({100, 100}, {200, 200});
    auto* cut = make<ZRComponent>();
    auto* line = make<TouchLineComonent>();
    // Points straight down, and both moves below go down by 20 points, so each would count as a
    // move along the line if the component were still there.
    line->setDirection({0, -1});
    cut->addComponent(line);
    // Attaching the parent also puts the line component on the knife, so removing it by name later
    // has to clear two places.
    knife->addComponent(cut);
    int moves = 0;
    // The parent pointer is copied into the callback and stays valid, as the parent remains on the
    // knife. Only the line component, whose event is running, is dropped.
    line->addListners(ComponentTouchMove, [&moves, cut](ZRComponent*, OperateListner*) {
        ++moves;
        cut->removeComponent("TouchLineComonent");
    });
    line = nullptr;
    eng::harness::press({200, 200});
    eng::harness::frames(1);  // nothing but the table and the node holds the line component now
    eng::harness::move({200, 180});
    eng::harness::frames(1);
    eng::harness::move({200, 160});
    // The finger is still down when the component goes, so the second move and this release arrive
    // for a touch whose taker has left. The count of 1 shows that the second move is no longer
    // heard.
    eng::harness::release();
    eng::harness::advance(0.5);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(knife->getComponent("TouchLineComonent"), nullptr);
    EXPECT_EQ(cut->getComponent("TouchLineComonent"), nullptr);
}

// A node destroyed with its components, sub-components included, while it is in the scene; a
// touch and frames afterwards. Nothing to assert: the sanitizers report a use after free.
TEST_F(ZRComponentTest, SanitizerCheckNodeReleasedWithComponentsAndSubComponentsLeavesNothingDangling) {
    eng::Node* node = addNode({100, 100}, {200, 200});
    auto* tilt = make<TouchAccleRoteComponent>();
    node->addComponent(tilt);
    node->addComponent(make<DragFall>());
    node->removeFromParent();
    // Objects waiting in the autorelease pool stay alive until it is drained. Without this step
    // the node could survive the tap and the frames below, and the test would exercise nothing.
    eng::AutoreleasePool::drain();
    // The tap falls where the node used to be, to reach a touch listener left behind, and the
    // frames after it do the same for a selector left behind.
    eng::harness::tap(eng::Vec2(200, 200));
    eng::harness::advance(0.5);
    SUCCEED();
}

}  // namespace
