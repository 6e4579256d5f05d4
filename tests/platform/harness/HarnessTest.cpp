/*
 * Drives a tiny game through the harness's free functions and checks what they report back: scene
 * changes, sounds, log lines, refused touches, written files and the simulated clock. The harness,
 * the director and the caches are global, so the main fixture sets them up for a 960 x 640 screen
 * before a test and takes them down after it. A typical test puts a layer on with runLayer, hangs
 * a listener on a node, makes a gesture and reads back what was recorded. Calling setUp again
 * inside a test begins another launch. The FreshLaunch tests need no screen and exercise the reset
 * registry directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "RowName.h"
#include "TwoScreens.h"
#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "core/OpenUrl.h"
#include "director/GLView.h"
#include "harness/Harness.h"
#include "input/Device.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouch.h"
#include "input/TouchInput.h"
#include "render/TextureCache.h"
#include "skeleton/SkeletonFactory.h"
#include "storage/FileUtils.h"

namespace harness = eng::harness;

class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness::setUp({960, 640});
        // This has to follow setUp, because a fresh launch empties the search paths and would drop
        // a folder set before it.
        eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/studio/"});
    }
    void TearDown() override {
        harness::tearDown();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    // Every touch phase that reaches the node, with where and when it happened.
    struct Phase {
        char kind;  // 'b'egan, 'm'oved, 'e'nded
        eng::Vec2 at;
        // In seconds on the harness clock, which starts at 0 with setUp and moves on by frames,
        // not by real time.
        double time;
    };
    // Records the phases of any touch the node's listener hears. The callbacks write through this
    // fixture, so the phases outlive the listener and a test can read them after the gesture has
    // returned.
    void listenTo(eng::Node* node) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            phases.push_back({'b', t->getLocation(), harness::now()});
            // Claims the touch wherever it lies. A one-by-one listener gets the moved and ended
            // phases only for a touch it has claimed.
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) {
            phases.push_back({'m', t->getLocation(), harness::now()});
        };
        listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) {
            phases.push_back({'e', t->getLocation(), harness::now()});
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    // In order of arrival, so front() is the first touch down and back() the last phase heard.
    std::vector<Phase> phases;
};

TEST_F(HarnessTest, TapTheButtonFadesToTheNextScreenWithItsSound) {
    harness::runLayer(FirstScreen::create());
    EXPECT_EQ(harness::layerClass(), "FirstScreen");
    // Taken before the tap, so soundsSince leaves out anything played while the screen was being
    // made.
    size_t mark = harness::soundMark();

    ASSERT_TRUE(harness::tap("btn_next"));
    EXPECT_EQ(harness::soundsSince(mark), std::vector<std::string>{"sound/next.mp3"});

    // 0.1 s is well inside the 0.5 s fade, so the transition is still running when it is looked
    // at.
    harness::advance(0.1);
    auto fade = harness::transition();
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->kind, "Fade");
    EXPECT_FLOAT_EQ(fade->duration, 0.5f);
    EXPECT_EQ(fade->color, eng::Color3B::WHITE);
    EXPECT_NE(harness::find("star"), nullptr);  // inside the incoming scene
    // During a fade the layer reported is already the incoming one, not the one being left.
    EXPECT_EQ(harness::layerClass(), "SecondScreen");

    // 0.1 + 0.5 = 0.6 s have now passed since the tap, more than the 0.5 s the fade lasts, so only
    // the second scene is left on the stack.
    harness::advance(0.5);
    EXPECT_FALSE(harness::transition().has_value());
    EXPECT_EQ(harness::sceneStack(), std::vector<std::string>{"SecondScreen"});
    EXPECT_EQ(harness::find("btn_next"), nullptr);

    // The first entry comes from runLayer, which changes scene without a transition and so has an
    // empty name; the second comes from the button's replaceScene.
    const auto& changes = harness::sceneChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].layerClass, "FirstScreen");
    EXPECT_EQ(changes[0].transition, "");
    EXPECT_EQ(changes[1].layerClass, "SecondScreen");
    EXPECT_EQ(changes[1].transition, "Fade");
    EXPECT_FLOAT_EQ(changes[1].duration, 0.5f);
}

TEST_F(HarnessTest, TappingWhatIsNotThereFailsAndSaysSo) {
    harness::runLayer(FirstScreen::create());
    size_t mark = harness::soundMark();
    EXPECT_FALSE(harness::tap("btn_missing"));
    EXPECT_TRUE(harness::logged("nothing named \"btn_missing\""));
    // The point is on the screen, so this is a delivered touch that hits no button, unlike the
    // name above, which finds no node. Neither may make a sound.
    harness::tap(eng::Vec2{10, 10});  // beside the button
    EXPECT_TRUE(harness::soundsSince(mark).empty());
}

namespace {

// kOff is 20 points past the right edge (980 against 960) but at a valid height, so x alone puts
// it off the screen; kOn is the screen's centre.
const eng::Vec2 kOff{980, 500}, kOn{480, 320};

// One way of touching kOff. The gesture is the word the refusal must use for it: a path through
// the point still reports "drag".
struct OffScreenGesture {
    const char* name;
    const char* gesture;
    // A function, because the table is filled before any test has set up the harness; the gesture
    // must wait until the test body calls it.
    std::function<bool()> make;
};
// GoogleTest finds this by argument type and prints the row's name where it would otherwise dump
// the struct's bytes.
void PrintTo(const OffScreenGesture& c, std::ostream* out) { *out << c.name; }

const OffScreenGesture kOffScreenGestures[] = {
    {"ATapOnTheNode", "tap", [] { return harness::tap("star"); }},
    {"ATapAtThePoint", "tap", [] { return harness::tap(kOff); }},
    {"APressAtThePoint", "press", [] { return harness::press(kOff); }},
    {"ADragOfTheNode", "drag",
     [] {
         // The target is on the screen, so the refusal can only come from the start, the star's
         // own centre.
         return harness::drag("star", {480, 320});
     }},
    // Refused before any touch begins.
    {"ADragPathThroughThePoint", "drag",
     [] {
         // Both ends are on the screen, so it is the middle point that must get the whole path
         // refused.
         return harness::dragPath({kOn, kOff, kOn});
     }},
    {"AHoldOfTheNode", "hold", [] { return harness::hold("star", 0.5); }},
};

}  // namespace

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one HarnessTest already derives from.
class HarnessOffScreen : public HarnessTest, public ::testing::WithParamInterface<OffScreenGesture> {};

// A child's finger lands only on the screen: every gesture at a point off it is refused whole,
// nothing reaches the node, and the refusal names the node there and the point.
TEST_P(HarnessOffScreen, ATouchOffTheScreenIsRefusedNamingTheNodeAndItsPlace) {
    const OffScreenGesture& c = GetParam();
    harness::runLayer(SecondScreen::create());
    eng::Node* star = harness::find("star");
    // The position becomes (960, 480) and the centre, 20 points further along both axes, is
    // exactly kOff. Gestures by name and by point therefore expect the same place in the message.
    star->setPosition(kOff - eng::Vec2(20, 20));  // its middle 20 points past the right edge
    listenTo(star);
    phases.clear();
    EXPECT_FALSE(c.make());
    // If a refused press had left a finger down, lifting it here would show up as a phase in the
    // check below.
    harness::release();
    EXPECT_TRUE(phases.empty()) << "nothing reached the node";
    // Taking the list also empties it, so the copy is kept for the checks and the harness's own
    // list must be empty at the end.
    const std::vector<std::string> refused = harness::takeRefusedTouches();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0],
              std::string("no ") + c.gesture + " at (980.0, 500.0), on \"star\": it lies off the 960.0 x 640.0 screen");
    EXPECT_TRUE(harness::logged(refused[0]));
    EXPECT_TRUE(harness::refusedTouches().empty()) << "taken";
}

INSTANTIATE_TEST_SUITE_P(Gestures, HarnessOffScreen, ::testing::ValuesIn(kOffScreenGestures), RowName());

TEST_F(HarnessTest, TheScreenIsTheVisibleAreaEdgesIncluded) {
    harness::runLayer(SecondScreen::create());
    listenTo(harness::find("star"));
    EXPECT_EQ(harness::screenRect().size, eng::Size(960, 640));
    for (eng::Vec2 edge : {eng::Vec2{0, 0}, eng::Vec2{960, 640}, eng::Vec2{960, 0}}) EXPECT_TRUE(harness::tap(edge));
    // Half a point outside is enough: x of -0.5 lies below 0 and y of 640.5 lies above 640.
    for (eng::Vec2 past : {eng::Vec2{-0.5f, 10}, eng::Vec2{10, 640.5f}}) EXPECT_FALSE(harness::tap(past));
    // Two refusals for the two points past the edge, so the three corner taps added none. Taking
    // them leaves the list empty.
    EXPECT_EQ(harness::takeRefusedTouches().size(), 2u);

    // A wider screen shows more, and the finger may go there.
    harness::setUp({1386, 640});
    harness::runLayer(SecondScreen::create());
    // x = 1300 would be refused on the 960 wide screen but lies within 1386.
    EXPECT_TRUE(harness::tap(eng::Vec2{1300, 320}));
    EXPECT_TRUE(harness::refusedTouches().empty());
}

TEST_F(HarnessTest, DragMovesInStepsOfMoreThanFourPoints) {
    harness::runLayer(SecondScreen::create());
    eng::Node* star = harness::find("star");
    listenTo(star);
    // Read before the drag, to compare with where the finger first went down.
    eng::Vec2 from = harness::centreOf(star);
    ASSERT_TRUE(harness::drag("star", {300, 500}));

    // One began, at least one moved and one ended; the loop below needs something between the
    // first and the last.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front().kind, 'b');
    EXPECT_EQ(phases.front().at, from);
    EXPECT_EQ(phases.back().kind, 'e');
    EXPECT_EQ(phases.back().at, eng::Vec2(300, 500));
    // Looks at the moves alone, leaving out the first and last entries. The ended phase is not
    // held to the minimum step, since the last stretch may be shorter.
    for (size_t i = 1; i + 1 < phases.size(); ++i) {
        EXPECT_EQ(phases[i].kind, 'm');
        EXPECT_GT(phases[i].at.distance(phases[i - 1].at), 4.0f);
        EXPECT_GT(phases[i].time, phases[i - 1].time);  // one move a frame
    }
}

TEST_F(HarnessTest, DragPathPassesThroughEveryPoint) {
    harness::runLayer(SecondScreen::create());
    listenTo(harness::find("star"));
    harness::dragPath({{110, 510}, {110, 600}, {200, 600}});
    // Compares within 0.01 because points along a path are computed in floats and need not match
    // to the last bit.
    auto passes = [&](eng::Vec2 p) {
        return std::any_of(phases.begin(), phases.end(), [&](const Phase& ph) { return ph.at.fuzzyEquals(p, 0.01f); });
    };
    // The corner itself must be visited; a drag that cut straight from the first point to the last
    // would miss it.
    EXPECT_TRUE(passes({110, 600}));
    EXPECT_EQ(phases.back().at, eng::Vec2(200, 600));
}

TEST_F(HarnessTest, HoldKeepsTheFingerDownForTheTime) {
    harness::runLayer(SecondScreen::create());
    listenTo(harness::find("star"));
    ASSERT_TRUE(harness::hold("star", 2.0));
    // Just began and ended: a still finger sends no moves while the frames run.
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_NEAR(phases[1].time - phases[0].time, 2.0, 1e-6);
}

TEST_F(HarnessTest, FingersAreTouchesThatLiftOrAreTakenAwayApart) {
    harness::runLayer(SecondScreen::create());
    // The id shows that fingers stay apart, even when their phases interleave.
    std::vector<std::pair<int, char>> seen;  // touch id and phase
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        seen.push_back({t->getId(), 'b'});
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { seen.push_back({t->getId(), 'm'}); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { seen.push_back({t->getId(), 'e'}); };
    listener->onTouchCancelled = [&](eng::Touch* t, eng::Event*) { seen.push_back({t->getId(), 'c'}); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               harness::find("star"));
    // A press, move or release without a number is finger 0, so this finger stays down while
    // finger 1 comes and goes.
    harness::press({100, 100});
    harness::press(1, {300, 300});
    harness::frames(1);
    harness::move(1, {320, 300});
    harness::release(1);
    harness::release(1);  // no longer down: nothing
    harness::move({120, 100});
    harness::release();
    harness::press(2, {200, 200});
    harness::cancel(2);
    harness::release(2);  // taken away: no lift
    // Finger 1 lifts while finger 0 is down, and finger 0 can still move and lift afterwards. The
    // second release(1) and the release(2) after the cancel add nothing, which leaves eight
    // entries.
    EXPECT_EQ(seen, (std::vector<std::pair<int, char>>{
                        {0, 'b'}, {1, 'b'}, {1, 'm'}, {1, 'e'}, {0, 'm'}, {0, 'e'}, {2, 'b'}, {2, 'c'}}));
    // Released and cancelled fingers both stop counting as active.
    EXPECT_EQ(eng::TouchInput::getActiveCount(), 0u);
}

TEST_F(HarnessTest, BackKeyAndTiltReachTheirListeners) {
    harness::runLayer(SecondScreen::create());
    std::vector<eng::EventKeyboard::KeyCode> released;
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](eng::EventKeyboard::KeyCode code, eng::Event*) { released.push_back(code); };
    std::vector<double> tilts;
    auto* tilt =
        eng::EventListenerAcceleration::create([&](eng::Acceleration* a, eng::Event*) { tilts.push_back(a->x); });
    eng::Node* star = harness::find("star");
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(keys, star);
    dispatcher->addEventListenerWithSceneGraphPriority(tilt, star);

    harness::back();
    // One call gives one key release, not a repeat for each frame.
    EXPECT_EQ(released, std::vector<eng::EventKeyboard::KeyCode>{eng::EventKeyboard::KeyCode::KEY_BACK});
    harness::tilt(0.5);  // the accelerometer is off until the game turns it on
    eng::Device::setAccelerometerEnabled(true);
    harness::tilt(-0.25);
    // The 0.5 sent while the accelerometer was off is dropped, not kept for later. -0.25 is exact
    // in binary, so plain equality holds.
    EXPECT_EQ(tilts, std::vector<double>{-0.25});
}

TEST_F(HarnessTest, AdvanceRunsWholeFrames) {
    harness::runLayer(SecondScreen::create());
    double start = harness::now();
    // 60 frames of 1/60 s; the tolerance covers the rounding of adding them up.
    harness::advance(1.0);
    EXPECT_NEAR(harness::now() - start, 1.0, 1e-6);
    harness::advance(0.001);  // less than a frame is still one frame
    EXPECT_NEAR(harness::now() - start, 1.0 + 1.0 / 60, 1e-6);
    // Zero is the exception to rounding up: no frame runs and the clock stays at 61 frames.
    harness::advance(0);
    EXPECT_NEAR(harness::now() - start, 1.0 + 1.0 / 60, 1e-6);
}

TEST_F(HarnessTest, SetUpStartsFresh) {
    harness::runLayer(FirstScreen::create());
    EXPECT_EQ(harness::layerClass(), "FirstScreen");
    std::ofstream(harness::writablePath() + "save.json") << "{}";
    EXPECT_EQ(harness::filesWritten(), std::vector<std::string>{"save.json"});
    eng::log("before");
    // Must be the first draw of this launch, as it is compared with the first draw after the next
    // setUp. Code above that called std::rand would shift the sequence and break the match.
    int firstDraw = std::rand();
    // Moves the clock off zero, so that finding it at 0 after setUp means something.
    harness::advance(3);

    harness::setUp({1136, 640});
    EXPECT_EQ(harness::layerClass(), "");
    EXPECT_TRUE(harness::sceneStack().empty());
    EXPECT_TRUE(harness::sceneChanges().empty());
    EXPECT_TRUE(harness::filesWritten().empty());
    EXPECT_FALSE(harness::logged("before"));
    EXPECT_EQ(harness::now(), 0);
    // The random sequence begins again with each launch, so a test that draws numbers gets the
    // same ones on every run.
    EXPECT_EQ(std::rand(), firstDraw);
    EXPECT_EQ(eng::Director::getInstance()->getOpenGLView()->getFrameSize(), eng::Size(1136, 640));
}

// The stand-in's caches and records are part of a fresh launch too: what one test loaded or
// opened cannot stand in for a missing file in the next.
TEST_F(HarnessTest, SetUpRunsEveryFreshLaunchReset) {
    eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/skeleton/"});
    // Both loads must succeed first; otherwise finding nothing in the caches after setUp would
    // prove nothing.
    ASSERT_NE(eng::TextureCache::getInstance()->addImage("ox_tex.png"), nullptr);
    ASSERT_NE(eng::SkeletonFactory::getInstance()->loadSkeletonData("ox_ske.json", "ox"), nullptr);
    eng::openURL("https://example.com/more");
    int resets = 0;
    // Registered for as long as this object lives. It counts runs, so a setUp that ran the resets
    // twice would show as 2.
    eng::FreshLaunchReset counted("a test's own state", [&resets] { ++resets; });
    const std::vector<std::string> names = eng::freshLaunchResets();
    // A name missing here means that part no longer registers its reset, and its state would leak
    // from one test to the next.
    for (const char* name : {"texture cache", "sprite-frame cache", "skeleton factory", "opened URLs", "search paths"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    harness::setUp({960, 640});
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(eng::FileUtils::getInstance()->getSearchPaths().empty());
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("ox_tex.png"), nullptr);
    EXPECT_EQ(eng::SkeletonFactory::getInstance()->getSkeletonData("ox"), nullptr);
    EXPECT_TRUE(eng::openedURLs().empty());
}

TEST(FreshLaunch, AResetRunsInRegistrationOrderUntilItsObjectGoes) {
    std::vector<int> order;
    {
        eng::FreshLaunchReset first("first", [&order] { order.push_back(1); });
        eng::FreshLaunchReset second("second", [&order] { order.push_back(2); });
        eng::freshLaunch();
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
    }
    // Both objects are gone by now, so nothing is added: the size stays 2 where a leftover
    // registration would make it 3 or 4.
    eng::freshLaunch();
    EXPECT_EQ(order.size(), 2u);
    const std::vector<std::string> names = eng::freshLaunchResets();
    EXPECT_EQ(std::count(names.begin(), names.end(), "first"), 0);
}

// A relaunch in a live process lets go only of what the old launch's scenes held; a fresh launch,
// a new process, resets everything.
TEST(FreshLaunch, ARelaunchRunsOnlyTheRelaunchResets) {
    std::vector<std::string> ran;
    eng::FreshLaunchReset progress("a test's progress", [&ran] { ran.push_back("progress"); });
    eng::RelaunchReset scenes("a test's scene state", [&ran] { ran.push_back("scenes"); });
    eng::resetForRelaunch();
    EXPECT_EQ(ran, std::vector<std::string>{"scenes"});
    ran.clear();
    eng::freshLaunch();
    // A fresh launch runs both kinds, so a relaunch reset need not be registered a second time.
    EXPECT_EQ(ran, (std::vector<std::string>{"progress", "scenes"}));
    const std::vector<std::string> atRelaunch = eng::relaunchResets();
    // Counts the two names, because the engine's own resets may stand in the same list.
    EXPECT_EQ(std::count(atRelaunch.begin(), atRelaunch.end(), "a test's scene state"), 1);
    EXPECT_EQ(std::count(atRelaunch.begin(), atRelaunch.end(), "a test's progress"), 0);
}

TEST_F(HarnessTest, ScreenshotWritesAPicture) {
    harness::runLayer(FirstScreen::create());
    ASSERT_TRUE(harness::screenshot(harness::writablePath() + "first.png"));
    // The file is reported relative to the writable path, without the folder it was given with.
    EXPECT_EQ(harness::filesWritten(), std::vector<std::string>{"first.png"});
}
