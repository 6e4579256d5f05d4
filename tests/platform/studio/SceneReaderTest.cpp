/*
 * Checks how a scene file becomes a tree of nodes and, separately, a timeline of animations.
 * createNode covers names, properties, sounds, nested scenes and the layout rules that doLayout
 * applies again after a change of size. createTimeline reads the animations from the same kind of
 * file. Both give null and log the reason when the file is missing or malformed, so many tests
 * compare the captured log as well as the result.
 */
#include <fstream>
#include <vector>

#include "StudioFixture.h"
#include "studio/AudioComponent.h"
#include "studio/LayoutRule.h"
#include "studio/SceneReader.h"
#include "studio/Timeline.h"

using eng::Node;
using eng::studio::AudioComponent;
using eng::studio::SceneReader;

TEST_F(StudioTest, FixtureGivesTheNamedTreeWithItsProperties) {
    Node* root = SceneReader::createNode("TinyLayer.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), eng::Size(960, 640));
    EXPECT_TRUE(root->isIgnoreAnchorPointForPosition());  // a layer

    Node* bg = root->getChildByName("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getPosition(), eng::Vec2(480, 320));
    EXPECT_EQ(bg->getLocalZOrder(), -1);
    EXPECT_EQ(bg->getColor(), (eng::Color3B{10, 20, 30}));

    Node* next = root->getChildByName("btn_next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getTag(), 7);
    EXPECT_EQ(next->getScaleX(), 2);
    EXPECT_EQ(next->getScaleY(), 3);
    EXPECT_EQ(next->getRotation(), 15);
    EXPECT_EQ(next->getOpacity(), 128);
    // findChild reaches below the direct children: the light hangs under btn_next and is still
    // found from the root.
    Node* light = root->findChild("btn_next_light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getParent(), next);
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(light->getSkewX(), 5);
    EXPECT_EQ(light->getSkewY(), 6);
    EXPECT_EQ(root->getChildren().front(), bg);  // drawn first: z -1
}

TEST_F(StudioTest, WidgetSoundIsAnAudioComponentOnItsChildAudio) {
    Node* root = SceneReader::createNode("TinyLayer.csb");
    ASSERT_NE(root, nullptr);
    // The sound sits on an extra child node named "Audio", which holds a component of the same
    // name. A node without a sound, such as bg, gets no such child.
    Node* holder = root->getChildByName("btn_next")->getChildByName("Audio");
    ASSERT_NE(holder, nullptr);
    auto* audio = dynamic_cast<AudioComponent*>(holder->getComponent("Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getFile(), "sound/next.mp3");
    EXPECT_FALSE(audio->isLoop());
    EXPECT_EQ(root->getChildByName("bg")->getChildByName("Audio"), nullptr);
}

TEST_F(StudioTest, MarginsAndPercentagesFollowTheParentSize) {
    Node* root = SceneReader::createNode("TinyLayer.csb");
    ASSERT_NE(root, nullptr);
    Node* home = root->getChildByName("btn_home");
    EXPECT_EQ(home->getPosition(), eng::Vec2(20, 630));  // 10 below the top of 640

    // The distance to the top edge is what stays fixed, so a height of 768 puts the button at 768
    // - 10 = 758, while x remains 20.
    root->setContentSize({1136, 768});
    eng::studio::doLayout(root);
    EXPECT_EQ(home->getPosition(), eng::Vec2(20, 758));
}

TEST_F(StudioTest, StretchAndPercentPlacement) {
    auto* parent = Node::create();
    parent->setContentSize({200, 100});
    auto* child = Node::create();
    auto* rule = eng::studio::LayoutRule::create();
    // With both side margins set, the width follows from the parent: 200 - 10 - 30 = 160. The
    // percentages would give x = 100 and y = 25, but the left margin overrides x with 10, and y
    // has no margin to override it.
    rule->left = 10;
    rule->right = 30;
    rule->percentPosition = eng::Vec2{0.5f, 0.25f};
    child->addComponent(rule);
    parent->addChild(child);
    eng::studio::doLayout(parent);
    EXPECT_EQ(child->getContentSize().width, 160);       // stretched between both margins
    EXPECT_EQ(child->getPosition(), eng::Vec2(10, 25));  // the margin wins on x, the percentage on y
}

TEST_F(StudioTest, ProjectNodeHoldsTheNestedFileUnderItsOwnNameAndPlace) {
    Node* root = SceneReader::createNode("NestedLayer.csb");
    ASSERT_NE(root, nullptr);
    // The nested scene's own nodes hang below this one, which keeps the name and position given in
    // the outer file.
    Node* panel = root->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(5, 6));
    EXPECT_NE(panel->findChild("btn_next"), nullptr);
}

TEST_F(StudioTest, MissingFileGivesNullAndOneLogLine) {
    EXPECT_EQ(SceneReader::createNode("NoSuchLayer.csb"), nullptr);
    EXPECT_EQ(SceneReader::createTimeline("NoSuchLayer.csb"), nullptr);
    // Two failed calls were made above, and each may log just one line, hence 2.
    ASSERT_EQ(eng::LogCapture::lines().size(), 2u);
    EXPECT_NE(eng::LogCapture::lines()[0].text.find("NoSuchLayer.csb"), std::string::npos);
    EXPECT_NE(eng::LogCapture::lines()[0].text.find("no such file"), std::string::npos);
}

TEST_F(StudioTest, FixtureFilesThatCannotLoad) {
    struct Case {
        const char* file;
        const char* fault;
    };
    for (const Case& c : {Case{"Truncated.csb", "not JSON"}, Case{"NestsItself.csb", "nests itself"}}) {
        // Clearing before each file lets the count below show that a failed load logs exactly one
        // line.
        eng::LogCapture::clear();
        EXPECT_EQ(SceneReader::createNode(c.file), nullptr) << c.file;
        ASSERT_EQ(eng::LogCapture::lines().size(), 1u) << c.file;
        EXPECT_NE(eng::LogCapture::lines()[0].text.find(c.fault), std::string::npos)
            << eng::LogCapture::lines()[0].text;
    }
}

TEST_F(StudioTest, MalformedFilesGiveNullAndSayWhy) {
    // Each pair holds the text of a file and a piece of the message expected for it. Unknown keys
    // are refused and not skipped, so the misspelt "positon" is an error, and the values 300 and
    // 256 fall just outside what a colour channel or opacity can hold. A fault inside a nested
    // file is reported with that file's name, and the outer scene fails with it.
    expectEachRefused(
        {
            {R"([1, 2])", "top level must be an object"},
            {R"({"type": "Rocket"})", "unknown node type \"Rocket\""},
            {R"({"name": "a", "positon": [1, 2]})", "unknown property \"positon\""},
            {R"({"name": "a", "position": [1]})", "must be [x, y]"},
            {R"({"name": "a", "opacity": 300})", "0..255"},
            {R"({"name": "a", "color": [1, 2, 256]})", "0..255"},
            {R"({"name": "a", "children": [{"name": "b", "scale": "big"}]})", "node \"b\""},
            {R"({"name": "a", "audio": {"loop": true}})", "\"file\" is required"},
            {R"({"type": "ProjectNode", "file": "Truncated.csb"})", "in nested \"Truncated.csb\""},
            {R"({"type": "ProjectNode"})", "nested scene file"},
            {R"({"name": "a", "layout": {"middle": 3}})", "unknown property \"middle\""},
        },
        [](const std::string& path) { return SceneReader::createNode(path); });
}

TEST_F(StudioTest, MalformedTimelinesGiveNullAndSayWhy) {
    // Names and order matter here: an animation must not end before it starts, as 5 to 2 does, and
    // neither an animation name nor a frame number within one track may be used twice. Tracks must
    // refer to a node that exists in the same file. An opacity of 1.5 is refused with the range
    // message although it lies between 0 and 255, so whole numbers are required.
    expectEachRefused(
        {
            {R"({"name": "a", "fps": 0})", "\"fps\" must be positive"},
            {R"({"name": "a", "animations": [{"name": "x", "start": 5, "end": 2}]})", "run forward"},
            {R"({"name": "a", "animations": [{"name": "x", "start": 0}]})", "needs \"start\" and \"end\""},
            {R"({"name": "a", "animations": [{"name": "x", "start": 0, "end": 1}, {"name": "x", "start": 2, "end": 3}]})",
             "appears twice"},
            {R"({"name": "a", "timeline": [{"node": "b", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}]}]})",
             "no node named \"b\""},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "size", "frames": [{"frame": 0, "value": 1}]}]})",
             "unknown property \"size\""},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "opacity", "frames": [{"frame": 0, "value": 1.5}]}]})",
             "0..255"},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "rotation", "frames": [{"frame": 0, "value": 1, "ease": "wobbly"}]}]})",
             "unknown ease \"wobbly\""},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "rotation", "frames": [{"frame": 2, "value": 1}, {"frame": 2, "value": 3}]}]})",
             "frame 2 appears twice"},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "visible", "frames": []}]})",
             "at least one keyframe"},
            {R"({"name": "a", "timeline": [{"node": "a", "property": "visible", "frames": [{"frame": 0}]}]})",
             "\"value\" is required"},
        },
        [](const std::string& path) { return SceneReader::createTimeline(path); });
}

TEST_F(StudioTest, FileWithoutAnimationsGivesAnEmptyTimeline) {
    // Having no animations is not a failure: the result is an empty timeline with nothing logged,
    // so null is left to mean that the file could not be loaded.
    eng::studio::Timeline* timeline = SceneReader::createTimeline("NestedLayer.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->getAnimationInfos().empty());
    EXPECT_TRUE(timeline->getTracks().empty());
    EXPECT_TRUE(eng::LogCapture::lines().empty());
}
