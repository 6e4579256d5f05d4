// The editor armature: its bone tree and displays from the file, movements posing the bones
// frame by frame, looping or ending once, the blend into a new movement, and bad files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "eng.h"
#include "harness/Harness.h"
#include "skeleton/EditorArmature.h"

using namespace eng;
namespace h = eng::harness;

namespace {

// TEST_FIXTURE_DIR has to expand to a string literal, because it is joined to "/skeleton/" by
// plain adjacency at compile time and only then has the name appended.
std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/skeleton/" + name; }

// Runs each test in a fresh harness scene with an empty event list. fish() hangs a new armature on
// the layer and turns its movement callbacks into "kind:name" strings, so a test can compare a
// whole sequence of events in order.
class EditorArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        h::setUp({960, 640});
        // The writable path becomes the only search path, so the bare picture names in the
        // armature file are looked up there and nowhere else.
        FileUtils::getInstance()->setSearchPaths({FileUtils::getInstance()->getWritablePath()});
        // "fish_fin_gone.png" is left out: that display is blank.
        for (const char* picture : {"fish_body.png", "fish_body_open.png", "fish_fin.png"})
            test_pictures::writePicture(picture, 8, 6);
        layer = Layer::create();
        h::runLayer(layer);
    }
    void TearDown() override { h::tearDown(); }

    // Builds a new armature on each call. The callback captures this test object, so the armature
    // must not go on raising events after the test is over.
    EditorArmature* fish() {
        EditorArmature* armature = EditorArmature::createFromFile(fixture("fish_armature.json"));
        armature->getAnimation()->setMovementEventCallFunc(
            [this](EditorArmature*, EditorArmatureAnimation::MovementEvent event, const std::string& name) {
                // The event's numeric value picks the text, so this list has to stay in the same
                // order as MovementEvent: start is 0, complete 1, loop 2.
                static const char* kinds[] = {"start", "complete", "loop"};
                events.push_back(std::string(kinds[static_cast<int>(event)]) + ":" + name);
            });
        layer->addChild(armature);
        return armature;
    }

    Layer* layer = nullptr;
    std::vector<std::string> events;
};
using Events = std::vector<std::string>;

TEST_F(EditorArmatureTest, BonesHangAsTheFileSaysWithOneDisplayShowing) {
    EditorArmature* armature = fish();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getName(), "fish");
    ASSERT_EQ(armature->getBones().size(), 2u);
    EditorBone* body = armature->getBone("body");
    EditorBone* fin = armature->getBone("fin");
    ASSERT_TRUE(body && fin);
    EXPECT_EQ(armature->getBone("tail"), nullptr);
    EXPECT_EQ(fin->getParentBone(), body);
    EXPECT_EQ(body->getArmature(), armature);
    EXPECT_EQ(fin->getLocalZOrder(), 1);

    ASSERT_EQ(body->getDisplays().size(), 2u);
    EXPECT_EQ(body->getDisplays()[1].pictureName, "fish_body_open.png");
    EXPECT_EQ(body->getCurrentDisplayIndex(), 0);
    EXPECT_TRUE(body->getDisplay(0)->isVisible());
    EXPECT_FALSE(body->getDisplay(1)->isVisible());
    // 8 by 6 is the size SetUp wrote the pictures at, so a match shows that the sprite really took
    // its picture.
    EXPECT_EQ(body->getDisplaySprite(0)->getContentSize(), (Size{8, 6}));
    // The file starts the fin on the display whose picture is missing. The index still counts as
    // chosen and the sprite still exists, only without a texture.
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 1);
    EXPECT_EQ(fin->getDisplaySprite(1)->getTexture(), nullptr) << "a missing picture is a blank display";
    EXPECT_TRUE(h::logged("no picture \"fish_fin_gone.png\""));

    // The fin in the armature's space: moved onto the body, at half its size.
    const AffineTransform t = fin->getNodeToArmatureTransform();
    // tx and ty are where the fin's origin lands in the armature's space. a and d equal the x and
    // y scale as long as nothing in the chain is rotated.
    EXPECT_FLOAT_EQ(t.tx, 120);
    EXPECT_FLOAT_EQ(t.ty, 54);
    EXPECT_FLOAT_EQ(t.a, 0.5f);
    EXPECT_FLOAT_EQ(t.d, 0.5f);

    // 5 is past the end of the list and is ignored, while -1 below is a valid request that hides
    // every display. SkeletonSlot differs: there an index out of range turns into -1.
    fin->changeDisplayWithIndex(5);
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 1) << "an index outside the list changes nothing";
    fin->changeDisplayWithIndex(-1);
    EXPECT_FALSE(fin->getDisplay(0)->isVisible() || fin->getDisplay(1)->isVisible());
    Node* canvas = Node::create();
    // Any node can be a display, not just a sprite. It takes index 0, becomes a child of the bone,
    // and has an empty picture name because no file stands behind it.
    fin->addDisplay(canvas, 0);
    fin->changeDisplayWithIndex(0);
    EXPECT_EQ(fin->getCurrentDisplay(), canvas);
    EXPECT_EQ(canvas->getParent(), fin);
    EXPECT_EQ(fin->getDisplays()[0].pictureName, "");
}

// Follows one looping movement through 0.25, 0.55 and 1.05 s of play, checking the pose at the
// first two points and the wrap at the third.
TEST_F(EditorArmatureTest, ALoopedMovementPosesTheBonesEachFrameAndGoesRound) {
    EditorArmature* armature = fish();
    EditorBone* body = armature->getBone("body");
    EditorBone* fin = armature->getBone("fin");
    EditorArmatureAnimation* animation = armature->getAnimation();
    ASSERT_TRUE(animation->play("swim"));
    EXPECT_TRUE(animation->isLooping()) << "the movement's own loop flag";
    // The file put the fin on display 1, and no frame has run since play, so finding 0 here means
    // play itself applies the first pose.
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 0) << "posed at once";
    h::advance(0.25);
    EXPECT_NEAR(body->getPositionX(), 105, 0.2);
    EXPECT_NEAR(body->getRotation(), 10, 0.4);
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 0);
    h::advance(0.3);
    EXPECT_NEAR(body->getPositionX(), 109, 0.2);
    // Displays switch in steps while positions glide: the index is still 0 at 0.25 s, 1 by 0.55 s,
    // and 0 again once the movement has gone round.
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 1);
    h::advance(0.5);
    EXPECT_EQ(events, (Events{"start:swim", "loop:swim"}));
    EXPECT_TRUE(animation->isPlaying());
    // 0.25 + 0.3 + 0.5 makes 1.05 s in total, so a time below 0.1 means the clock wrapped at the
    // end of the cycle and did not run on.
    EXPECT_LT(animation->getCurrentTime(), 0.1f);
    EXPECT_EQ(fin->getCurrentDisplayIndex(), 0);

    // The armature, bone and animation pointers must not be used after this removal.
    layer->removeChild(armature);  // off the scene nothing moves, and nothing is left to call
    h::advance(1.0);
}

TEST_F(EditorArmatureTest, AMovementPlayedOnceEndsOnItsLastPoseAndABlendEasesIn) {
    EditorArmature* armature = fish();
    EditorBone* body = armature->getBone("body");
    EditorArmatureAnimation* animation = armature->getAnimation();
    // The second argument is the blend time in seconds and the third the loop setting, where 0
    // plays the movement once and then ends it.
    animation->play("swim", -1, 0);
    h::advance(0.5);
    ASSERT_NEAR(body->getRotation(), 20, 0.1);

    // Blending over 0.5 s from the swim pose into the turn's first pose (no rotation, scale 1).
    animation->play("turn", 0.5f, 0);
    EXPECT_FLOAT_EQ(animation->getBlendTime(), 0.5f);
    EXPECT_NEAR(body->getRotation(), 20, 0.1) << "the blend starts where the bones are";
    h::advance(0.25);
    // Half of the 0.5 s blend has passed, so the 20 degrees held at its start and the turn's 0 are
    // mixed equally: 20 * 0.5 + 0 * 0.5 = 10.
    EXPECT_NEAR(body->getRotation(), 10, 0.5);
    // The turn's own time runs on beneath the blend. At 0.25 s the turn has reached scale 0, and
    // mixing that equally with the old scale of 1 gives 0.5. A blend towards a frozen first pose
    // would still give 1.
    EXPECT_NEAR(body->getScaleX(), 0.5f * (1 + 0.0f), 0.05) << "half way to the turn's middle scale of 0";
    h::advance(0.5);
    // 0.75 s after play both the blend and the turn are over. The bones rest exactly on the turn's
    // last pose, which is why these checks need no wide tolerance.
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(body->getScaleX(), -1);
    EXPECT_FLOAT_EQ(body->getRotation(), 0);
    // The swim was replaced before its end, so it raises neither a complete nor a loop event.
    EXPECT_EQ(events, (Events{"start:swim", "start:turn", "complete:turn"}));
    h::advance(0.5);
    EXPECT_EQ(events.size(), 3u) << "completes once";
    // Counts the movements started, not the cycles they ran: swim and turn make 2.
    EXPECT_EQ(animation->getPlayCount(), 2u);
}

TEST_F(EditorArmatureTest, AnUnknownMovementOrFileIsRefusedWithALogLine) {
    EditorArmature* armature = fish();
    armature->getAnimation()->play("swim");
    EXPECT_FALSE(armature->getAnimation()->play("dive"));
    EXPECT_TRUE(h::logged("no movement \"dive\""));
    // A refused name leaves the movement already playing as the current one.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "swim");

    EXPECT_EQ(EditorArmature::createFromFile("missing_armature.json"), nullptr);
    EXPECT_TRUE(h::logged("no armature file \"missing_armature.json\""));
    std::string error;
    // This is valid JSON with the needed array left out. The reason comes back through the error
    // string, which callers may omit, as the next call does.
    EXPECT_EQ(EditorArmatureData::createFromJson("{\"name\": \"x\"}", &error), nullptr);
    EXPECT_EQ(error, "no \"bones\" array");
    // Of the four entries two survive. The second "a" is dropped whole, so the first keeps x 0 and
    // not 5. The nameless one is skipped, and "b" stays although its parent is unknown and 1e300
    // does not fit in a float.
    RefPtr<EditorArmatureData> data(EditorArmatureData::createFromJson(
        R"({"bones": [{"name": "a"}, {"name": "a", "x": 5}, {"x": 1}, {"name": "b", "parent": "c", "x": 1e300}]})"));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->getBones().size(), 2u) << "one bone a name; a bone needs a name";
    EXPECT_EQ(data->getBones()[0].pose.position.x, 0);
    EXPECT_EQ(data->getBones()[1].pose.position.x, 0) << "a number out of range is dropped";
    EditorArmature* loose = EditorArmature::create(data.get());
    EXPECT_EQ(loose->getBone("b")->getParent(), loose) << "an unknown parent: the bone hangs on the armature";
}

}  // namespace
