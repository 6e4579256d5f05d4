// The track-based skeleton node: animations set and queued on tracks with loop flags and delays,
// what is current and what waits, and bad names and files.
#include <gtest/gtest.h>

#include "eng.h"
#include "harness/Harness.h"

using namespace eng;
namespace h = eng::harness;

namespace {

// Each test gets its own dancer on a running layer, which the harness advances. An entry set on a
// track starts at once, while added entries wait in that track's queue until their turn.
class SkeletonTrackNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h::setUp({960, 640});
        layer = Layer::create();
        h::runLayer(layer);
        dancer = SkeletonTrackNode::createWithJsonFile(TEST_FIXTURE_DIR "/skeleton/dancer_tracks.json");
        // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
        // dancer without checking it.
        ASSERT_TRUE(dancer);
        layer->addChild(dancer);
    }
    void TearDown() override { h::tearDown(); }
    // An empty string stands for a track with no entry.
    std::string current(int track = 0) {
        TrackEntry* entry = dancer->getCurrent(track);
        return entry ? entry->animation : "";
    }
    Layer* layer = nullptr;
    SkeletonTrackNode* dancer = nullptr;
};

TEST_F(SkeletonTrackNodeTest, QueuedEntriesFollowWhenTheOneBeforeEndsOrAfterTheirDelay) {
    EXPECT_EQ(dancer->getAnimationNames(), (std::vector<std::string>{"idle", "jump", "wave"}));
    ASSERT_TRUE(dancer->setAnimation(0, "idle", true));
    dancer->addAnimation(0, "jump", false);        // after idle's cycle
    // The delay counts from the start of the entry before it. Idle ends its cycle at 1.0 s, jump
    // takes over, and wave cuts in at 1.2 s, which the checks at 0.9, 1.1 and 1.35 s bracket.
    dancer->addAnimation(0, "wave", false, 0.2f);  // 0.2 s into the jump
    ASSERT_EQ(dancer->getQueue(0).size(), 2u);
    EXPECT_EQ(dancer->getQueue(0)[1].delay, 0.2f);
    EXPECT_FALSE(dancer->getQueue(0)[0].loop);

    h::advance(0.9);
    EXPECT_EQ(current(), "idle");
    h::advance(0.2);
    EXPECT_EQ(current(), "jump") << "the looped idle ended its cycle";
    h::advance(0.25);
    EXPECT_EQ(current(), "wave");
    EXPECT_TRUE(dancer->getQueue(0).empty());
    h::advance(2.5);
    ASSERT_EQ(current(), "wave") << "an unlooped last entry stays, complete";
    EXPECT_TRUE(dancer->getCurrent(0)->complete);
    // Wave has been current for well over 2 s, but its time stops at its own length.
    EXPECT_FLOAT_EQ(dancer->getCurrent(0)->time, 2.0f);

    dancer->addAnimation(0, "jump", false);
    h::frames(1);
    EXPECT_EQ(current(), "jump") << "behind a complete entry it starts at once";
    dancer->setAnimation(0, "idle", false);
    EXPECT_TRUE(dancer->getQueue(0).empty());
}

TEST_F(SkeletonTrackNodeTest, TracksRunApartAndBadNamesChangeNothing) {
    // The 5 s delay has no effect, since there is no earlier entry to count it from.
    dancer->addAnimation(1, "wave", true, 5);
    EXPECT_EQ(current(1), "wave") << "an empty track starts the entry at once";
    EXPECT_EQ(current(0), "");
    dancer->setAnimation(0, "jump", false);
    // An unknown name and a negative track both give null, and the jump already set keeps playing.
    EXPECT_EQ(dancer->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(dancer->addAnimation(-1, "jump", true), nullptr);
    EXPECT_TRUE(h::logged("no animation \"fly\" for track 0"));
    EXPECT_EQ(current(0), "jump");
    dancer->clearTrack(1);
    EXPECT_EQ(dancer->getCurrent(1), nullptr);

    EXPECT_EQ(SkeletonTrackNode::createWithJsonFile("missing_tracks.json"), nullptr);
    EXPECT_TRUE(h::logged("no skeleton file \"missing_tracks.json\""));
    std::string error;
    // The text is valid JSON of the wrong shape, so the error names the shape and not the syntax.
    EXPECT_EQ(SkeletonTrackNode::createWithJson("[1, 2]", &error), nullptr);
    EXPECT_EQ(error, "the top level is not an object");
}

}  // namespace
