// Random idle animations on both bone-animation node kinds, bone pictures from a folder, and the
// node helpers' menu items with a grey or a larger pressed look.
#include <filesystem>

#include "ScreenTest.h"
#include "common/helper/ArmatureHelp.h"
#include "common/helper/NodalHelper.h"

namespace h = eng::harness;

namespace {

std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/skeleton/" + name; }

class ArmatureHelpTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), eng::FileUtils::getInstance()->getWritablePath());
        eng::FileUtils::getInstance()->setSearchPaths(paths);
    }
};

TEST_F(ArmatureHelpTest, BothKindsGetARandomAnimationEveryPeriodAndASecondCallReplacesTheLoop) {
    eng::EditorArmature* fish = eng::EditorArmature::createFromFile(fixture("fish_armature.json"));
    eng::SkeletonTrackNode* dancer = eng::SkeletonTrackNode::createWithJsonFile(fixture("dancer_tracks.json"));
    ASSERT_TRUE(fish && dancer);
    screen->addChild(fish);
    screen->addChild(dancer);

    std::vector<std::string> played;
    fish->getAnimation()->setMovementEventCallFunc(
        [&](eng::EditorArmature*, eng::EditorArmatureAnimation::MovementEvent event, const std::string& name) {
            // Only START is recorded, so one entry stands for one animation begun, and other
            // events do not disturb the counts.
            if (event == eng::EditorArmatureAnimation::MovementEvent::START) played.push_back(name);
        });
    ArmatureHelp::randAnimation(fish, {"swim", "turn"}, 1.0f);
    ArmatureHelp::randAnimation(dancer, {"jump"}, 1.0f);
    EXPECT_TRUE(fish->getActionByTag(ArmatureHelp::RAND_ACTION_TAG));
    EXPECT_TRUE(dancer->getActionByTag(ArmatureHelp::RAND_ACTION_TAG));
    h::frames(1);
    ASSERT_EQ(played.size(), 1u) << "the first pick at once";
    EXPECT_FALSE(fish->getAnimation()->isLooping()) << "played once";
    ASSERT_TRUE(dancer->getCurrent(0));
    EXPECT_EQ(dancer->getCurrent(0)->animation, "jump");
    EXPECT_FALSE(dancer->getCurrent(0)->loop);
    // With a period of 1 second, picks fall at about 0, 1, 2 and 3 seconds, which makes four. The
    // extra 0.1 leaves room for frame rounding without reaching a fifth.
    h::advance(3.1);
    EXPECT_EQ(played.size(), 4u) << "one more each second";
    // The pick is random, so only membership in the list can be checked, not the order.
    for (const std::string& name : played) EXPECT_TRUE(name == "swim" || name == "turn") << name;

    ArmatureHelp::randAnimation(fish, {"turn"}, 0.5f);
    // Cleared after the call, yet four entries are expected in 1.9 seconds: 0, 0.5, 1.0 and 1.5.
    // The first pick therefore comes with the next frame and not inside the call.
    played.clear();
    h::advance(1.9);
    EXPECT_EQ(fish->getNumberOfRunningActions(), 1u) << "only the second loop runs";
    EXPECT_EQ(played.size(), 4u);
    EXPECT_EQ(played, (std::vector<std::string>(4, "turn")));

    // An empty list must be turned down before the old loop is removed, or the node would be left
    // without its idle animation.
    ArmatureHelp::randAnimation(fish, {}, 1.0f);
    EXPECT_TRUE(h::logged("ArmatureHelp: no animation names to pick from"));
    EXPECT_TRUE(fish->getActionByTag(ArmatureHelp::RAND_ACTION_TAG)) << "an empty list changes nothing";
}

TEST_F(ArmatureHelpTest, BonePicturesComeFromTheFrameCacheTheTextureCacheOrTheNameAfterItsSlash) {
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath() + "bones";
    std::filesystem::create_directories(folder);
    for (const char* picture : {"bones/fish_body.png", "bones/fish_fin.png", "bones/fish_tail.png"})
        test_pictures::writePicture(picture, 6, 4);
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    // Only the body and the fin are loaded into the texture cache. The tail stays on disk, so the
    // lookup for it below must fail.
    eng::Texture2D* body = textures->addImage("bones/fish_body.png");
    eng::Texture2D* fin = textures->addImage("bones/fish_fin.png");
    // This frame covers 3 by 4 of a 6 by 4 texture, so the size of a result tells which cache
    // answered.
    eng::SpriteFrame* finFrame = eng::SpriteFrame::createWithTexture(fin, {{0, 0}, {3, 4}});
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(finFrame, "bones/fish_fin.png");

    EXPECT_EQ(ArmatureHelp::getSpriteFrame("fish_fin", "bones")->getRect().size, (eng::Size{3, 4}))
        << "the frame cache first";
    eng::SpriteFrame* fromTexture = ArmatureHelp::getSpriteFrame("fish_body", "bones");
    ASSERT_TRUE(fromTexture);
    EXPECT_EQ(fromTexture->getTexture(), body);
    eng::SpriteFrame* afterSlash = ArmatureHelp::getSpriteFrame("skin/fish_body", "bones");
    ASSERT_TRUE(afterSlash) << "found under the part after the first slash";
    EXPECT_EQ(afterSlash->getTexture(), body);
    EXPECT_EQ(ArmatureHelp::getSpriteFrame("fish_tail", "bones"), nullptr) << "a file not loaded is not looked for";
    EXPECT_EQ(ArmatureHelp::getSpriteFrame("gone", "bones"), nullptr);

    eng::EditorArmature* fish = eng::EditorArmature::createFromFile(fixture("fish_armature.json"));
    ASSERT_TRUE(fish);
    ArmatureHelp::changeSpriteFrame(fish, "bones");
    EXPECT_EQ(fish->getBone("body")->getDisplaySprite(0)->getTexture(), body);
    EXPECT_EQ(fish->getBone("fin")->getDisplaySprite(0)->getTexture(), fin);
    // The bone takes the size of the cached frame, 3 by 4, and not that of the whole 6 by 4
    // texture.
    EXPECT_EQ(fish->getBone("fin")->getDisplaySprite(0)->getContentSize(), (eng::Size{3, 4}));
    // Display 1 is not the first one of the bone, so the change reaches further displays too, and
    // one without a picture loses its texture.
    EXPECT_EQ(fish->getBone("body")->getDisplaySprite(1)->getTexture(), nullptr)
        << "\"fish_body_open\" is not in the folder: blank";
}

TEST_F(ArmatureHelpTest, MenuItemSpritesPressGreyOrLarger) {
    const std::string file = test_pictures::writePicture("play.png", 40, 20);
    // Both items use the same picture, so they can differ only in their pressed look.
    eng::MenuItemSprite* grey = NodalHelper::menuItemSprite(file);
    eng::MenuItemSprite* larger = NodalHelper::menuItemScaleSprite(file);
    ASSERT_TRUE(grey && larger);
    EXPECT_EQ(grey->getContentSize(), (eng::Size{40, 20}));
    EXPECT_EQ(grey->getSelectedImage()->getColor(), eng::Color3B::GRAY);
    EXPECT_EQ(grey->getSelectedImage()->getScale(), 1);
    // The normal image stays white, which shows that the grey tint belongs to the selected image
    // alone.
    EXPECT_EQ(grey->getNormalImage()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(larger->getSelectedImage()->getScale(), 1.1f);
    EXPECT_EQ(larger->getSelectedImage()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(NodalHelper::menuItemSprite("no_such_picture.png"), nullptr);

    int fired = 0;
    grey->setCallback([&](eng::Ref*) { ++fired; });
    grey->setPosition(300, 300);
    screen->addChild(eng::Menu::createWithArray({grey}));
    // The touch is 10 right and 5 up from the item's position, inside its 40 by 20 picture. The
    // look changes on this touch, and the callback has run once after the touch ends.
    eng::TouchInput::began(0, {310, 305});
    EXPECT_TRUE(grey->getSelectedImage()->isVisible()) << "pressed: the grey look";
    EXPECT_FALSE(grey->getNormalImage()->isVisible());
    eng::TouchInput::ended(0, {310, 305});
    EXPECT_EQ(fired, 1);
}

}  // namespace
