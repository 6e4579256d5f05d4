// Several fingers moving in one step reach an all-at-once listener as one event, as a device's
// move report does; one-by-one listeners hear each finger of it.
#include <gtest/gtest.h>

#include "eng.h"
#include "harness/Harness.h"

using namespace eng;

namespace {

TEST(TouchTogetherTest, FingersThatMoveTogetherArriveInOneEvent) {
    harness::setUp({960, 640});
    Layer* layer = Layer::create();
    harness::runLayer(layer);
    // One inner list for each event, so the outer size counts events and each inner list tells
    // which fingers came together.
    std::vector<std::vector<int>> events;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        std::vector<int> ids;
        for (Touch* t : touches) ids.push_back(t->getId());
        events.push_back(ids);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(all, 1);
    int single = 0;
    auto* one = EventListenerTouchOneByOne::create();
    // Claims both fingers but does not swallow yet, so the all-at-once listener still hears the
    // first move.
    one->onTouchBegan = [](Touch*, Event*) { return true; };
    one->onTouchMoved = [&](Touch*, Event*) { ++single; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(one, layer);

    TouchInput::began(0, {10, 10});
    TouchInput::began(1, {20, 20});
    // Finger 7 never began. It is dropped from the report while fingers 0 and 1 still arrive in
    // one event.
    TouchInput::movedTogether({{0, {12, 10}}, {1, {25, 20}}, {7, {0, 0}}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (std::vector<int>{0, 1})) << "a finger that is not down is left out";
    EXPECT_EQ(single, 2) << "one-by-one listeners hear each finger";
    EXPECT_EQ(TouchInput::getTouch(1)->getLocation(), (Vec2{25, 20}));
    EXPECT_EQ(TouchInput::getTouch(1)->getPreviousLocation(), (Vec2{20, 20}));

    // The fingers are already claimed, yet the new setting holds from the next move on. That move
    // stays with the one-by-one listener, and the event count remains 1.
    one->setSwallowTouches(true);
    TouchInput::movedTogether({{0, {14, 10}}, {1, {30, 20}}});
    EXPECT_EQ(events.size(), 1u) << "swallowed fingers do not reach it";
    // Fingers 0 and 1 are still down and have to be given up before the harness is torn down.
    TouchInput::cancelAll();
    harness::tearDown();
}

}  // namespace
