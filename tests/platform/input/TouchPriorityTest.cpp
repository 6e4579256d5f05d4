// Who hears a touch, in which order, and who keeps it.
#include "InputTestSupport.h"

using namespace eng;
using input_test::RunningSceneTest;

namespace {

class TouchPriorityTest : public RunningSceneTest {};

// The touch order is the drawing order backwards. The tree draws behind, back, mid, front, top: a
// negative z goes before its parent, and a subtree is finished before the parent's next sibling.
// That is why front, with z 2 inside back, still comes after top, whose z is only 1.
TEST_F(TouchPriorityTest, AsksTopMostFirstInDrawingOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> expected;  // began order when nobody claims
    };
    // Tree: back(z 0) holds behind(z -1) and front(z 2) and mid(z 0); top(z 1) is back's sibling.
    Node* back = addNode(scene, 0, "back");
    addNode(back, -1, "behind");
    addNode(back, 2, "front");
    addNode(back, 0, "mid");
    addNode(scene, 1, "top");
    // None of the five claims the touch, so the swallow flag has no effect and the whole order can
    // be heard.
    for (const char* name : {"back", "behind", "front", "mid", "top"}) listenOn(scene->findChild(name), false, true);

    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "front:began", "mid:began", "back:began", "behind:began"}));
}

TEST_F(TouchPriorityTest, EqualZKeepsArrivalOrderAndAReorderIsSeenAtTheNextTouch) {
    Node* first = addNode(scene, 0, "first");
    Node* second = addNode(scene, 0, "second");
    listenOn(first, false, true);
    listenOn(second, false, true);
    tap();
    // With equal z the node added later is drawn on top, so it is asked first.
    EXPECT_EQ(heard, (std::vector<std::string>{"second:began", "first:began"}));

    heard.clear();
    // Only the z order changes here and no listener is added again, so the dispatcher must pick up
    // the new order by itself before the next touch.
    first->setLocalZOrder(500);  // as a dragged node is raised
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"first:began", "second:began"}));
}

TEST_F(TouchPriorityTest, SwallowingClaimerKeepsTheTouchFromNodesBelow) {
    struct Case {
        const char* what;
        bool upperClaims, upperSwallows;
        std::vector<std::string> expected;
    };
    // Swallowing counts only together with a claim. In the refused row upper has its swallow flag
    // set but returns false, so lower still gets the touch, and upper hears no end because it
    // claimed nothing.
    const Case cases[] = {
        {"claimed and swallowed", true, true, {"upper:began", "upper:ended"}},
        {"claimed, not swallowed", true, false, {"upper:began", "lower:began", "upper:ended", "lower:ended"}},
        {"refused", false, true, {"upper:began", "lower:began", "lower:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the nodes of the row before, which would otherwise answer this tap as well.
        scene->removeAllChildren();
        heard.clear();
        listenOn(addNode(scene, 0, "lower"), true, true);
        listenOn(addNode(scene, 1, "upper"), c.upperClaims, c.upperSwallows);
        tap();
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(TouchPriorityTest, LaterPhasesGoOnlyToClaimers) {
    listenOn(addNode(scene, 0, "claimer"), true, false);
    // The refuser lies above and is asked first. It hears the began but neither the move nor the
    // cancel, since its false answer leaves it out of the touch's claimers.
    listenOn(addNode(scene, 1, "refuser"), false, false);
    TouchInput::began(3, {10, 10});
    TouchInput::moved(3, {20, 10});
    TouchInput::cancelled(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"refuser:began", "claimer:began", "claimer:moved", "claimer:cancelled"}));
}

TEST_F(TouchPriorityTest, FixedPrioritiesGoAroundTheNodeBoundListeners) {
    listenOn(addNode(scene, 0, "node"), false, false);
    // The priorities are added out of order, so the expected order must come from sorting. Lower
    // numbers go first, negative ones before the node-bound listeners and positive ones after
    // them: -7, -2, node, 1, 5.
    for (int priority : {5, -2, 1, -7}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, priority](Touch*, Event*) {
            heard.push_back(std::to_string(priority));
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    }
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"-7", "-2", "node:began", "1", "5"}));
    // These listeners belong to no node and their handlers point at this fixture, so they are
    // taken off by type before the test ends.
    dispatcher()->removeEventListenersForType(EventListener::Type::TOUCH_ONE_BY_ONE);
}

TEST_F(TouchPriorityTest, FixedPriorityZeroAndASecondAddAreRefused) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Zero is the value getFixedPriority reports for a node-bound listener, so it can't be used as
    // a fixed priority. The add is refused with a log line.
    dispatcher()->addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_TRUE(LogCapture::contains("fixed priority 0"));

    Node* node = addNode(scene, 0, "node");
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The listener is already registered with the node. The second add must leave that binding as
    // it is, so the fixed priority remains 0 and not 3.
    dispatcher()->addEventListenerWithFixedPriority(listener, 3);
    EXPECT_EQ(listener->getFixedPriority(), 0);
    EXPECT_EQ(listener->getSceneGraphPriority(), node);

    auto* empty = EventListenerTouchOneByOne::create();  // no began handler: it could never claim
    dispatcher()->addEventListenerWithSceneGraphPriority(empty, node);
    EXPECT_FALSE(empty->isRegistered());
}

TEST_F(TouchPriorityTest, AllAtOnceListenersGetWhatNobodySwallowed) {
    std::vector<int> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&seen](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) seen.push_back(t->getId());
    };
    Node* area = addNode(scene, 0, "area");
    area->setContentSize({100, 100});
    // This listener and the swallower share one node, and this one is added first. It still hears
    // only what the swallower has let through.
    dispatcher()->addEventListenerWithSceneGraphPriority(all, area);
    auto* swallower = EventListenerTouchOneByOne::create();
    swallower->setSwallowTouches(true);
    // The area covers 100 by 100 points, so (50,50) hits it and is claimed, while (500,500) misses
    // it, is refused and goes on to the other listener.
    swallower->onTouchBegan = [area](Touch* t, Event*) { return area->hitTest(t->getLocation()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(swallower, area);

    TouchInput::began(1, {50, 50});    // on the area: swallowed
    TouchInput::began(2, {500, 500});  // off it: passes
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(TouchPriorityTest, DisabledListenerIsSkippedButKeepsItsPlace) {
    auto* upper = listenOn(addNode(scene, 1, "upper"), true, true);
    listenOn(addNode(scene, 0, "lower"), true, true);
    // While upper is disabled it can neither claim nor swallow, so lower gets the whole touch.
    upper->setEnabled(false);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"lower:began", "lower:ended"}));
    heard.clear();
    // Enabling is enough to bring upper back ahead of lower, without a new registration. It
    // swallows again, so lower hears nothing.
    upper->setEnabled(true);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"upper:began", "upper:ended"}));
}

TEST_F(TouchPriorityTest, StopPropagationEndsTheDispatch) {
    Node* upper = addNode(scene, 1, "upper");
    listenOn(addNode(scene, 0, "lower"), true, true);
    auto* stopper = EventListenerTouchOneByOne::create();
    stopper->onTouchBegan = [this](Touch*, Event* event) {
        heard.push_back("stopper");
        // The handler returns false, so there is no claim that could swallow the touch. Stopping
        // the event is all that keeps lower from being asked.
        event->stopPropagation();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(stopper, upper);
    TouchInput::began(0, {5, 5});
    EXPECT_EQ(heard, std::vector<std::string>{"stopper"});
}

}  // namespace
