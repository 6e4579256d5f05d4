// A scene change that takes effect while a transition still runs: every scene that leaves the
// stack exits and cleans up exactly once, and nothing of it runs afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "eng.h"

using namespace eng;

namespace {

// What one scene went through. The counts are kept apart from the scene so that they can still be
// read after it is destroyed.
struct Record {
    int enter = 0, finished = 0, exit = 0, cleanup = 0, destroyed = 0;
    int ticksOffScreen = 0;  // frames its own schedule ran while no one showed it
};
// Keyed by label, so two scenes with the same label in one test would add up in one record.
std::map<std::string, Record> g_records;

// During a transition the running scene is the transition, so the scenes it shows on either side
// count as on screen too.
bool onScreen(const Scene* scene) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == scene) return true;
    auto* transition = dynamic_cast<TransitionScene*>(running);
    return transition && (transition->getInScene() == scene || transition->getOutScene() == scene);
}

// Counts its life-cycle calls and runs a schedule every frame, as a screen's own work would.
class TrackedScene : public Scene {
public:
    static TrackedScene* create(const std::string& label) { return eng::create<TrackedScene>(label); }
    bool init(const std::string& name) {
        if (!Scene::init()) return false;
        label = name;
        // Makes the record at once, all zeros, so that a scene which is dropped without ever
        // entering is still checked.
        g_records[label];
        schedule(
            [this](float) {
                // Runs as part of the scene's own schedule, so any count here means the schedule
                // went on after the scene left the screen.
                if (!onScreen(this)) ++g_records[label].ticksOffScreen;
            },
            "work");
        return true;
    }
    ~TrackedScene() override { ++g_records[label].destroyed; }
    void onEnter() override {
        Scene::onEnter();
        ++g_records[label].enter;
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++g_records[label].finished;
    }
    void onExit() override {
        Scene::onExit();
        ++g_records[label].exit;
    }
    void cleanup() override {
        if (!isCleanedUp()) ++g_records[label].cleanup;
        Scene::cleanup();
    }
    std::string label;
};

// The values index the name arrays in describe, so a new one needs its name at the same place
// there.
enum class First { ReplacePageTurn, ReplaceFade, PushPageTurn };
enum class Second { ReplaceFade, ReplaceCut, PushPageTurn, Pop };

// One run: a first change, a second one asked for while the first is still in progress, and the
// stack that must remain.
struct Case {
    First first;
    float at;  // seconds into the first transition when the second change is asked for
    Second second;
    std::vector<std::string> stack;  // bottom first, once both changes have run their course
};

std::string describe(const Case& c) {
    const char* first[] = {"replace by page turn", "replace by fade", "push by page turn"};
    const char* second[] = {"replace by fade", "replace by cut", "push by page turn", "pop"};
    return std::string(first[int(c.first)]) + ", then at " + std::to_string(c.at) + " s " + second[int(c.second)];
}

// GoogleTest finds this by argument-dependent lookup, so it has to share a namespace with Case.
// Failures then show the description instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << describe(c); }

std::vector<std::string> stackLabels() {
    std::vector<std::string> labels;
    for (Scene* scene : Director::getInstance()->getSceneStack()) {
        auto* tracked = dynamic_cast<TrackedScene*>(scene);
        // A transition left on the stack is no TrackedScene. It turns into "?", which matches no
        // expected stack.
        labels.push_back(tracked ? tracked->label : "?");
    }
    return labels;
}

class OverlappingTransitionsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Scenes left from before add to the records as they are destroyed, so the reset has to
        // come before the clear.
        Director::getInstance()->reset();
        g_records.clear();
    }
    void TearDown() override { Director::getInstance()->reset(); }
    void run(float seconds) {
        // The added half rounds to the nearest frame, so a product just under a whole number loses
        // none: 0.4 s gives 24 frames, 1/60 s gives 1, and 0 s gives none.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
};

TEST_P(OverlappingTransitionsTest, EveryLeavingSceneExitsAndCleansUpOnce) {
    const Case& c = GetParam();
    SCOPED_TRACE(describe(c));
    auto* director = Director::getInstance();
    director->runWithScene(TrackedScene::create("A"));
    run(0.1f);

    auto* b = TrackedScene::create("B");
    if (c.first == First::ReplacePageTurn) director->replaceScene(TransitionPageTurn::create(1.2f, b, false));
    if (c.first == First::ReplaceFade) director->replaceScene(TransitionFade::create(0.8f, b, Color3B::WHITE));
    if (c.first == First::PushPageTurn) director->pushScene(TransitionPageTurn::create(1.2f, b, false));
    // The transition starts in this frame, so c.at counts from its beginning. The latest page turn
    // case reaches 1 + 69 = 70 of 72 frames, and the latest fade case 1 + 45 = 46 of 48, so both
    // are still running.
    run(1.0f / 60);  // the change takes effect
    run(c.at);
    ASSERT_NE(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr) << "still turning";

    // A pop brings no new scene, so those cases have no record for C.
    auto* third = c.second == Second::Pop ? nullptr : TrackedScene::create("C");
    if (c.second == Second::ReplaceFade) director->replaceScene(TransitionFade::create(0.8f, third, Color3B::WHITE));
    if (c.second == Second::ReplaceCut) director->replaceScene(third);
    if (c.second == Second::PushPageTurn) director->pushScene(TransitionPageTurn::create(1.2f, third, false));
    if (c.second == Second::Pop) director->popScene();
    // Even two page turns end to end take 2.4 s, so 3 s is enough whether the first is cut short
    // or played out.
    run(3.0f);

    EXPECT_EQ(stackLabels(), c.stack);
    EXPECT_EQ(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr) << "nothing left in flight";
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled()) << "input comes back once every change has ended";
    for (auto& [label, record] : g_records) {
        SCOPED_TRACE(label);
        bool stays = std::find(c.stack.begin(), c.stack.end(), label) != c.stack.end();
        // Just the top of the stack is showing. With {"B", "C"} left, C has one enter more than
        // exits, B is balanced but not cleaned, and A is balanced and cleaned.
        bool runs = !c.stack.empty() && c.stack.back() == label;
        EXPECT_EQ(record.ticksOffScreen, 0);
        EXPECT_EQ(record.enter - record.exit, runs ? 1 : 0) << "each entering has its exit";
        EXPECT_EQ(record.cleanup, stays ? 0 : 1);
        // For A and B the number depends on the case, for instance on whether a pop brings A back,
        // so it is checked for C alone.
        if (label == "C") {
            EXPECT_EQ(record.finished, runs ? 1 : 0) << "the last scene hears it arrived, once";
        }
    }
    // What remains pops back down and every scene is gone exactly once.
    while (director->getSceneStack().size() > 1) {
        director->popScene();
        // A pop takes effect at the next frame, so the loop runs six before it looks at the stack
        // size again.
        run(0.1f);
    }
    director->reset();
    // Now no scene may remain, so those that stayed earlier must also show one cleanup, one
    // destruction and as many exits as enters.
    for (auto& [label, record] : g_records) {
        EXPECT_EQ(record.cleanup, 1) << label;
        EXPECT_EQ(record.destroyed, 1) << label;
        EXPECT_EQ(record.enter, record.exit) << label;
        EXPECT_EQ(record.ticksOffScreen, 0) << label;
    }
}

// Points inside a 1.2 s page turn and a 0.8 s fade: just begun, in each half, and on its last frames.
const Case kCases[] = {
    {First::ReplacePageTurn, 0.0f, Second::ReplaceFade, {"C"}},
    {First::ReplacePageTurn, 0.4f, Second::ReplaceFade, {"C"}},
    {First::ReplacePageTurn, 0.8f, Second::ReplaceFade, {"C"}},
    {First::ReplacePageTurn, 1.15f, Second::ReplaceFade, {"C"}},
    {First::ReplacePageTurn, 0.6f, Second::ReplaceCut, {"C"}},
    {First::ReplacePageTurn, 0.6f, Second::PushPageTurn, {"B", "C"}},
    {First::ReplaceFade, 0.0f, Second::ReplaceFade, {"C"}},
    {First::ReplaceFade, 0.3f, Second::ReplaceFade, {"C"}},
    {First::ReplaceFade, 0.5f, Second::ReplaceCut, {"C"}},
    {First::ReplaceFade, 0.75f, Second::ReplaceFade, {"C"}},
    {First::ReplaceFade, 0.4f, Second::PushPageTurn, {"B", "C"}},
    {First::PushPageTurn, 0.3f, Second::Pop, {"A"}},
    {First::PushPageTurn, 0.9f, Second::Pop, {"A"}},
    {First::PushPageTurn, 0.6f, Second::ReplaceFade, {"A", "C"}},
    {First::PushPageTurn, 0.6f, Second::PushPageTurn, {"A", "B", "C"}},
};
// Makes one test per row, numbered from 0 in table order, so a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Points, OverlappingTransitionsTest, ::testing::ValuesIn(kCases));

}  // namespace
