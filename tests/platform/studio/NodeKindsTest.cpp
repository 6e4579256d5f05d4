/*
 * Checks that scene files build the right class of node for pictures, colour layers and particles,
 * and that a picture can change during an animation. Each test loads a file through SceneReader,
 * finds a child by name and casts it, so a wrong node kind shows up as null.
 */
#include <fstream>

#include "StudioFixture.h"
#include "particles/ParticleSystem.h"
#include "scene/LayerColor.h"
#include "scene/Sprite.h"
#include "studio/SceneReader.h"
#include "studio/Timeline.h"

using eng::studio::SceneReader;

TEST_F(StudioTest, SpritesShowTheirPictureAndAMissingOneLeavesAnEmptySprite) {
    eng::Node* root = SceneReader::createNode("PictureLayer.csb");
    ASSERT_NE(root, nullptr);
    auto* picture = dynamic_cast<eng::Sprite*>(root->getChildByName("picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), eng::Size(4, 2));
    EXPECT_TRUE(picture->isFlippedX());
    // A picture that cannot be found does not fail the whole scene: the sprite is there without a
    // texture, and the log names the file.
    auto* lost = dynamic_cast<eng::Sprite*>(root->getChildByName("lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getTexture(), nullptr);
    EXPECT_TRUE(eng::LogCapture::contains("no_such_picture.png"));
}

TEST_F(StudioTest, ColourLayerTakesTheNodeColourOpacityAndSize) {
    eng::Node* root = SceneReader::createNode("PictureLayer.csb");
    ASSERT_NE(root, nullptr);
    auto* curtain = dynamic_cast<eng::LayerColor*>(root->getChildByName("curtain"));
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getOpacity(), 150);
    EXPECT_EQ(curtain->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(curtain->getContentSize(), eng::Size(300, 200));
}

TEST_F(StudioTest, PictureKeyframeSwapsTheSpritePicture) {
    eng::Node* root = SceneReader::createNode("PictureLayer.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    eng::studio::Timeline* timeline = SceneReader::createTimeline("PictureLayer.csb");
    root->runAction(timeline);
    timeline->play("swap", false);
    // The old picture, 4 by 2, must hold through nine frames, and the tenth brings in the new one,
    // 2 by 6.
    frames(9);
    EXPECT_EQ(root->getChildByName("picture")->getContentSize(), eng::Size(4, 2));
    frame();
    EXPECT_EQ(root->getChildByName("picture")->getContentSize(), eng::Size(2, 6));
}

TEST_F(StudioTest, ParticleNodeComesFromItsFile) {
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + "Sparks.csb";
    // The raw string is closed and reopened around TEST_FIXTURE_DIR, so the compiler joins the
    // pieces into one literal. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before createNode reads it.
    std::ofstream(path) << R"({"children": [{"type": "Particle", "name": "sparks", "file": ")" TEST_FIXTURE_DIR
                           R"(/plist/particle.plist"}]})";
    eng::Node* root = SceneReader::createNode(path);
    ASSERT_NE(root, nullptr);
    auto* sparks = dynamic_cast<eng::ParticleSystem*>(root->getChildByName("sparks"));
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->getFile(), TEST_FIXTURE_DIR "/plist/particle.plist");
}
