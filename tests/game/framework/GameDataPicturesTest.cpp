// The decoration picture builders of the game-progress data, on pictures made in the test.
#include <filesystem>

#include "GameTest.h"
#include "common/meadowFoodData.h"
#include "render/Image.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

namespace h = eng::harness;

namespace {

// Runs the decoration sprite and path builders on small files written during the test. SetUp makes
// the writable folder the single search path, and writePicture() puts a tiny PNG there under the
// name a builder will look for. The tests then ask meadowFoodData for a sprite or a path list and
// check the result, including the nullptr or empty list that stands for a picture it cannot make.
class GameDataPicturesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder = h::writablePath();
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }
    // Makes a 2x2 RGBA picture, four bytes a pixel: the first pixel becomes 200,0,0,255 and the
    // other three stay white. The parent folders are created first, since name may contain several
    // levels.
    void writePicture(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        std::vector<unsigned char> pixels(2 * 2 * 4, 255);
        pixels[0] = 200;
        pixels[1] = pixels[2] = 0;
        eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(pixels.data(), 2, 2));
        image->savePNG(folder + name, true);
    }
    // Joined to file names by plain concatenation, so it has to end with a separator.
    std::string folder;
};

TEST_F(GameDataPicturesTest, TintedToothFromTheHsvList) {
    // Type 2 reads tooth3.png: the number in the file name is the type plus one.
    writePicture("meadow/PNG/tooth_dec/tooth/tooth3.png");
    // Two entries: index 0 holds three numbers and is usable, index 1 holds a single number and
    // must be refused. Index 7 lies past the end.
    eng::FileUtils::getInstance()->writeStringToFile(
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>120,0,0</string><string>5</string>"
        "</array></plist>",
        folder + "hsv.plist");
    eng::Sprite* tooth = meadowFoodData::getDecrationSprite(2, "tooth", 0);
    ASSERT_NE(tooth, nullptr);
    EXPECT_EQ(tooth->getContentSize(), (eng::Size{2, 2}));
    EXPECT_EQ(meadowFoodData::getDecrationSprite(2, "tooth", 7), nullptr);  // past the end: no exception
    EXPECT_TRUE(h::logged("hsv.plist has no entry 7"));
    EXPECT_EQ(meadowFoodData::getDecrationSprite(2, "tooth", 1), nullptr);  // not three numbers
    EXPECT_EQ(meadowFoodData::getDecrationSprite(2, "tooth", -1), nullptr);
    EXPECT_EQ(meadowFoodData::getDecrationSprite(9, "tooth", 0), nullptr);  // no picture
}

TEST_F(GameDataPicturesTest, ColorfulPicturesAreMirroredForSomeTypes) {
    writePicture("frames.png");
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("frames.png");
    ASSERT_NE(texture, nullptr);
    // One texture serves all three names, because the test is about which frame is looked up and
    // whether it is flipped, not about its pixels. Names left out here, such as picture 2, must
    // give nullptr.
    for (const char* name : {"meadow/PNG/tooth_dec/colorful/tooth3_0.png", "meadow/PNG/tooth_dec/colorful/tooth1_0.png",
                             "meadow/PNG/tooth_dec/gem/gem4.png"})
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect{0, 0, 2, 2}), name);
    struct Case {
        int type;
        const char* category;
        int index;
        // made tells whether a sprite is expected at all; mirrored is compared just for rows that
        // give one.
        bool made, mirrored;
    };
    const Case cases[] = {
        {3, "colorful", 0, true, true},    // type 3 shows picture 3, mirrored
        {0, "colorful", 0, true, false},   // other types show type + 1
        {2, "colorful", 0, true, false},   // 2 + 1 = 3, not mirrored
        {5, "colorful", 0, true, true},    // type 5 shows picture 1, mirrored
        {4, "colorful", 0, false, false},  // picture 2 is not there
        {0, "gem", 4, true, false},       {0, "gem", 5, false, false},
    };
    for (const auto& c : cases) {
        eng::Sprite* sprite = meadowFoodData::getDecrationSprite(c.type, c.category, c.index);
        EXPECT_EQ(sprite != nullptr, c.made) << c.category << " " << c.type;
        // Whether null was right has been checked above, and a null sprite has no flip state to
        // read.
        if (!sprite) continue;
        EXPECT_EQ(sprite->isFlippedX(), c.mirrored) << c.category << " " << c.type;
    }
}

TEST_F(GameDataPicturesTest, PathBuilders) {
    // The index goes into the file name as it is, 4 giving 4.png, unlike the tooth pictures with
    // their plus one.
    EXPECT_EQ(meadowFoodData::getDecorationPath("sprinkle", 4),
              std::vector<std::string>{"meadow/PNG/sandbeach_donut_dec/sprinkle/4.png"});
    EXPECT_TRUE(meadowFoodData::getDecorationPath("glitter", 1).empty());  // no frame list here
    // Without the Java part no asset folder has files: only the "none" icon stays.
    EXPECT_EQ(meadowFoodData::getIconPath("sprinkle"), std::vector<std::string>{"UI/decorate/no.png"});
    // This category has no "none" icon, so its list is really empty.
    EXPECT_TRUE(meadowFoodData::getIconPath("cream").empty());
}

}  // namespace
