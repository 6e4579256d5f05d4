// The touch feed: what a touch records, and how frame pixels become design points.
#include "InputTestSupport.h"

using namespace eng;
using input_test::RunningSceneTest;

namespace {

class TouchInputTest : public RunningSceneTest {};

// Three phases of one finger go through a listener that claims it, and each report is kept as a
// line of text. The start point stays at (10,20) throughout, while the previous point follows one
// step behind, so each delta is the current location minus the previous one: the end at (30,25)
// after (15,25) gives (15,0).
TEST_F(TouchInputTest, TouchRecordsStartPreviousAndDelta) {
    std::vector<std::string> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    auto describe = [&seen](const char* phase, Touch* t) {
        // %g prints whole floats without decimals, so the expected lines can read (10,20) rather
        // than (10.000000,20.000000).
        char line[160];
        std::snprintf(line, sizeof line, "%s id%d at(%g,%g) prev(%g,%g) start(%g,%g) delta(%g,%g)", phase, t->getId(),
                      t->getLocation().x, t->getLocation().y, t->getPreviousLocation().x, t->getPreviousLocation().y,
                      t->getStartLocation().x, t->getStartLocation().y, t->getDelta().x, t->getDelta().y);
        seen.push_back(line);
    };
    listener->onTouchBegan = [&](Touch* t, Event*) {
        describe("began", t);
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) { describe("moved", t); };
    listener->onTouchEnded = [&](Touch* t, Event*) { describe("ended", t); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    TouchInput::began(7, {10, 20});
    TouchInput::moved(7, {15, 25});
    TouchInput::ended(7, {30, 25});
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "began id7 at(10,20) prev(10,20) start(10,20) delta(0,0)",
                        "moved id7 at(15,25) prev(10,20) start(10,20) delta(5,5)",
                        "ended id7 at(30,25) prev(15,25) start(10,20) delta(15,0)",
                    }));
    // An ended touch leaves the active set, so its id is free for a later began.
    EXPECT_EQ(TouchInput::getActiveCount(), 0u);
}

TEST_F(TouchInputTest, StrayPhasesAreIgnoredAndARepeatedBeganCancelsTheFirst) {
    listenOn(addNode(scene, 0, "node"), true, true);
    // Id 4 has not begun yet, so none of these three phases may reach the node that listens.
    TouchInput::moved(4, {1, 1});
    TouchInput::ended(4, {1, 1});
    TouchInput::cancelled(4);
    EXPECT_TRUE(heard.empty());

    TouchInput::began(4, {1, 1});
    // A second began for an id that is still down first cancels the old touch for its claimer,
    // then starts a new one. The active count therefore stays at 1.
    TouchInput::began(4, {2, 2});
    EXPECT_EQ(heard, (std::vector<std::string>{"node:began", "node:cancelled", "node:began"}));
    EXPECT_EQ(TouchInput::getActiveCount(), 1u);
}

TEST_F(TouchInputTest, FramePixelsBecomeDesignPointsWithYUp) {
    struct Case {
        const char* what;
        Size frame, design;
        ResolutionPolicy policy;
        Vec2 pixels, world;
    };
    // Each row follows one policy. Letterboxed: the scale is 1 and the bars take (1200-960)/2 =
    // 120 pixels, so pixel 120 is world x 0. Cropped: the scale is 960/640 = 1.5, which shows 640
    // of 960 points, so the left edge is world x 160. Fixed height: the scale is 1 and the width
    // becomes 1136.
    const Case cases[] = {
        {"same size", {960, 640}, {960, 640}, ResolutionPolicy::SHOW_ALL, {0, 0}, {0, 640}},
        {"double size", {1920, 1280}, {960, 640}, ResolutionPolicy::EXACT_FIT, {1920, 1280}, {960, 0}},
        {"letterboxed left and right", {1200, 640}, {960, 640}, ResolutionPolicy::SHOW_ALL, {120, 0}, {0, 640}},
        {"cropped left and right", {960, 960}, {960, 640}, ResolutionPolicy::NO_BORDER, {0, 0}, {160, 640}},
        {"fixed height widens the design",
         {1136, 640},
         {960, 640},
         ResolutionPolicy::FIXED_HEIGHT,
         {1136, 320},
         {1136, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLView* view = GLView::createWithFrameSize("test", c.frame);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        Director::getInstance()->setOpenGLView(view);
        Vec2 world = TouchInput::frameToWorld(c.pixels);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
    }
}

TEST_F(TouchInputTest, NoViewMeansOnePixelPerPointOfTheDefaultWindow) {
    // Without a view the height of the default window, 640, still serves to flip y: 640 - 40 =
    // 600.
    Director::getInstance()->setOpenGLView(nullptr);
    Vec2 world = TouchInput::frameToWorld({100, 40});
    EXPECT_EQ(world, (Vec2{100, 600}));
}

}  // namespace
