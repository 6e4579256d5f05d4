/*
 * Small letter pictures are drawn into render textures, or a scene is run through the director,
 * and the pixels read back are compared with expected rows of letters. On the way a picture turns
 * from premultiplied GL rows, bottom row first, into an image with straight alpha and its top row
 * first. Drawing sits between a begin and its end, and reading back comes after the end. Images
 * from newImage and renderScreen are released by hand, while what the create calls return is left
 * to the pool that the fixture drains. The director is one shared object, so the tests that run a
 * scene also reset it.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "render/Image.h"
#include "render/detail/RenderContext.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "scene/LayerColor.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/FileUtils.h"

using namespace eng;
using render_test::letters;
using render_test::placed;
using render_test::render;
using render_test::textureOf;
using Rows = std::vector<std::string>;

namespace {

using RenderTextures = render_test::PoolTest;

// No two rows or columns are alike and one pixel is clear, so a flip either way, swapped sides or
// lost alpha all read back as different letters.
const Rows kPattern = {"RG", "BY", "W."};

// The size comes from the number of rows and the length of the first one, so the picture needs at
// least one row and rows of equal length.
RenderTexture* drawn(const Rows& picture) {
    RenderTexture* target =
        RenderTexture::create(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()));
    target->beginWithClear(0, 0, 0, 0);
    target->visit(placed(picture));
    target->end();
    return target;
}

// The letters are copied into strings before the release, so the rows outlive the image they came
// from.
Rows readBack(RenderTexture* target) {
    Image* image = target->newImage();
    Rows rows = letters(image);
    image->release();
    return rows;
}

// Points the writable path at a scratch folder. GoogleTest builds a new fixture object for each
// test, so files saved by one test are not there for the next.
class SavedFiles : public RenderTextures {
protected:
    void SetUp() override { FileUtils::getInstance()->setWritablePath(scratch_.folder()); }
    render_test::ScratchDir scratch_;
};

}  // namespace

TEST_F(RenderTextures, SizeIsCutToWholePixelsAndAnEmptyOneFails) {
    // 3.9 tells cutting from rounding: cut it gives 3, rounded it would give 4.
    const float width = 3.9f, height = 2.2f;
    RenderTexture* target = RenderTexture::create(width, height);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 2);
    // Earlier tests in the same process may have logged too, so the growth is compared: one line
    // for each of the two refused sizes.
    size_t before = LogCapture::lines().size();
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_EQ(RenderTexture::create(4, -1), nullptr);
    EXPECT_EQ(LogCapture::lines().size() - before, 2u);
}

TEST_F(RenderTextures, ClearBeginVisitEndAndReadBack) {
    RenderTexture* target = RenderTexture::create(3, 2);
    target->beginWithClear(1, 0, 0, 1);
    EXPECT_EQ(RenderContext::current(), &target->getContext());
    Sprite* sprite = placed({"G"});
    // y counts upwards, so (2, 1) in a 3 x 2 target is the top right pixel and G ends the first
    // row read back.
    sprite->setPosition(2, 1);
    sprite->visit(*RenderContext::current(), AffineTransform::IDENTITY);  // what a bare visit does
    target->end();
    EXPECT_EQ(RenderContext::current(), nullptr);
    EXPECT_EQ(readBack(target), (Rows{"RRG", "RRR"}));
    // A clear outside begin and end takes effect by itself.
    target->clear(0, 0, 0, 0);
    EXPECT_EQ(readBack(target), (Rows{"...", "..."}));
}

TEST_F(RenderTextures, ReadPixelsGivesGLsOwnBytesWhileNewImageTurnsAndStraightensThem) {
    RenderTexture* target = RenderTexture::create(3, 2);  // odd width: a row ends in half a word
    // 0.25 * 255 = 63.75 is stored as 64 and 0.5 * 255 = 127.5 as 128. Straightened, the red is 64
    // * 255 / 128 = 127.5, which becomes 128.
    target->beginWithClear(0.25f, 0, 0, 0.5f);            // half-transparent red, premultiplied
    target->visit(placed({"G"}, 2, 1));                   // the top-right pixel
    target->end();
    const Color4B premultipliedRed{64, 0, 0, 128}, straightRed{128, 0, 0, 128}, green{0, 255, 0, 255};

    const std::vector<unsigned char>& pixels = target->readPixels();
    ASSERT_EQ(pixels.size(), 3u * 2 * 4);
    auto glPixel = [&pixels](int x, int glRow) {
        // Four bytes a pixel and three pixels a row, with no padding: pixel (2, 1) starts at byte
        // (1 * 3 + 2) * 4 = 20.
        const unsigned char* p = &pixels[(static_cast<size_t>(glRow) * 3 + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(glPixel(2, 1), green);  // GL's second row is the top one
    EXPECT_EQ(glPixel(0, 0), premultipliedRed);
    EXPECT_EQ(glPixel(2, 0), premultipliedRed);
    EXPECT_EQ(target->readPixels().data(), pixels.data());  // the same memory, read again

    // Turning swaps the two rows, so GL's row 1 becomes image row 0. With false the rows stay in
    // GL's order, but the colours are still divided by alpha.
    Image* upright = target->newImage(true);
    EXPECT_EQ(upright->getPixel(2, 0), green);
    EXPECT_EQ(upright->getPixel(2, 1), straightRed);
    upright->release();
    Image* asGL = target->newImage(false);
    EXPECT_EQ(asGL->getPixel(2, 1), green);
    EXPECT_EQ(asGL->getPixel(0, 0), straightRed);
    asGL->release();
}

// Begins stack up: an end brings back the context that was current before its begin, and the
// outermost end leaves none.
TEST_F(RenderTextures, NestedBeginsDrawIntoTheInnermost) {
    RenderTexture* outer = RenderTexture::create(1, 1);
    RenderTexture* inner = RenderTexture::create(1, 1);
    outer->begin();
    inner->begin();
    EXPECT_EQ(RenderContext::current(), &inner->getContext());
    inner->end();
    EXPECT_EQ(RenderContext::current(), &outer->getContext());
    outer->end();
    EXPECT_EQ(RenderContext::current(), nullptr);
}

TEST_F(RenderTextures, NodesKeepTheirOwnTransformButNotTheirParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Sprite* child = placed({"R"});
    // The child is visited directly, so its own x of 1 puts the red in the second column. With the
    // parent's 100 added it would miss the 2 x 1 picture altogether.
    child->setPosition(1, 0);
    parent->addChild(child);
    EXPECT_EQ(render(child, 2, 1), (Rows{".R"}));
}

TEST_F(RenderTextures, ItsSpriteShowsUprightAndItsBareTextureUpsideDown) {
    RenderTexture* source = drawn(kPattern);
    Sprite* shown = source->getSprite();
    EXPECT_TRUE(shown->isFlippedY());
    EXPECT_EQ(shown->getTexture(), source->getTexture());
    // With this anchor the sprite at (0, 0) covers the 2 x 3 target exactly instead of being
    // centred on its corner.
    shown->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(render(shown, 2, 3), kPattern);

    // As GL keeps it: a sprite of the texture's own frame must be flipped to stand upright.
    Sprite* fromFrame = Sprite::createWithSpriteFrame(shown->getSpriteFrame());
    // The flip belongs to the sprite and does not travel with the frame, so the new sprite shows
    // the rows as stored, bottom row first.
    fromFrame->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(render(fromFrame, 2, 3), (Rows{"W.", "BY", "RG"}));
    fromFrame->setFlippedY(true);
    EXPECT_EQ(render(fromFrame, 2, 3), kPattern);
}

TEST_F(RenderTextures, ARenderTextureNodeShowsItsPictureCentredOnItsPosition) {
    RenderTexture* source = drawn({"RG"});
    // Two pixels centred on x = 2 cover 1 to 3, and one pixel centred on y = 0.5 covers 0 to 1, so
    // the picture falls on whole pixels.
    source->setPosition(2, 0.5f);
    EXPECT_EQ(render(source, 4, 1), (Rows{".RG."}));
}

TEST_F(SavedFiles, SavesPngWithOrWithoutAlphaAndJpegIntoTheWritableDirectory) {
    RenderTexture* target = drawn(kPattern);
    std::string calledWith;
    ASSERT_TRUE(target->saveToFile("shot.png", Image::Format::PNG, true,
                                   [&](RenderTexture*, const std::string& path) { calledWith = path; }));
    // The path is compared straight after the call, so the callback must have run before
    // saveToFile returns. It receives the full path, not the bare name.
    EXPECT_EQ(calledWith, scratch_.path("shot.png"));
    Image* withAlpha = Image::createWithImageFile(scratch_.path("shot.png"));
    ASSERT_NE(withAlpha, nullptr);
    EXPECT_EQ(letters(withAlpha), kPattern);

    ASSERT_TRUE(target->saveToFile("flat.png", false));
    Image* flat = Image::createWithImageFile(scratch_.path("flat.png"));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(letters(flat), (Rows{"RG", "BY", "WK"}));  // the clear pixel turns opaque black

    ASSERT_TRUE(target->saveToFile("photo.jpg", Image::Format::JPEG, false));
    Image* photo = Image::createWithImageFile(scratch_.path("photo.jpg"));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getFileType(), Image::Format::JPEG);
    EXPECT_EQ(photo->getWidth(), 2);
    EXPECT_EQ(photo->getHeight(), 3);
    // JPEG does not keep exact colours, so the red is checked against bounds rather than as a
    // letter.
    EXPECT_GT(photo->getPixel(0, 0).r, 200);  // red stays at the top left
    EXPECT_LT(photo->getPixel(0, 0).b, 60);

    EXPECT_FALSE(target->saveToFile("picture.gif"));
}

TEST_F(SavedFiles, ScreenAtDesignResolutionAndAtFrameSize) {
    Director* director = Director::getInstance();
    GLView* view = GLView::createWithFrameSize("render test", Size(20, 10));
    // Frame and design share the 2:1 shape, so the scale is 2 with no bars. The 5 x 5 square fills
    // the left half either way: 5 of 10 pixels, or 10 of 20.
    view->setDesignResolutionSize(10, 5, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 5, 5));
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);

    Image* design = Renderer::renderScreen(Renderer::ScreenSize::Design);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(letters(design), Rows(5, "RRRRRKKKKK"));
    design->release();
    Image* frame = Renderer::renderScreen(Renderer::ScreenSize::Frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(letters(frame), Rows(10, "RRRRRRRRRRKKKKKKKKKK"));
    frame->release();

    ASSERT_TRUE(Renderer::saveScreen(scratch_.path("screen.png")));
    Image* saved = Image::createWithImageFile(scratch_.path("screen.png"));
    ASSERT_NE(saved, nullptr);
    // With no size given the screen is saved at the design width of 10, not the frame's 20.
    EXPECT_EQ(saved->getWidth(), 10);
    director->reset();
    EXPECT_EQ(Renderer::renderScreen(), nullptr);
}

TEST_F(RenderTextures, StartedScreensShowTheSceneAsItWasAtTheirStart) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    LayerColor* red = LayerColor::create(Color4B{255, 0, 0, 255}, 5, 5);
    scene->addChild(red);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    const int designWidth = static_cast<int>(director->getWinSize().width);
    // Takes the oldest started screen and gives the letters of its bottom-left corner, or no rows
    // when none is waiting. The image has its top row first, so the last five rows are the bottom
    // ones.
    auto taken = [] {
        std::vector<unsigned char> bytes;
        int width = 0, height = 0;
        if (!Renderer::takeScreen(bytes, width, height)) return Rows{};
        EXPECT_EQ(bytes.size(), static_cast<size_t>(width) * height * 4);
        Image* image = Image::newFromPremultipliedRows(bytes.data(), width, height, true);
        Rows rows = letters(image);
        image->release();
        // The bottom-left 10 x 5 pixels are what the test drew.
        Rows bottomLeft;
        for (size_t row = rows.size() - 5; row < rows.size(); ++row) bottomLeft.push_back(rows[row].substr(0, 10));
        return bottomLeft;
    };
    ASSERT_GE(designWidth, 10);

    EXPECT_TRUE(taken().empty());  // none started
    ASSERT_TRUE(Renderer::startScreen());
    red->setPosition(5, 0);  // the drawing GL was given stays as it was
    director->mainLoop(1.0f / 60);
    ASSERT_TRUE(Renderer::startScreen());
    EXPECT_EQ(Renderer::startedScreens(), 2u);
    // Started pictures do not depend on the scene: after the reset they still come out in the
    // order they were started, with the square at x = 0 and then at x = 5.
    director->reset();  // the scene goes before either picture is read
    EXPECT_EQ(taken(), Rows(5, "RRRRRKKKKK"));
    EXPECT_EQ(taken(), Rows(5, "KKKKKRRRRR"));
    EXPECT_TRUE(taken().empty());
    EXPECT_FALSE(Renderer::startScreen());  // no running scene
}

TEST_F(RenderTextures, StartedScreensAreBoundedUntilTaken) {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->mainLoop(1.0f / 60);
    for (size_t i = 0; i < Renderer::MAX_STARTED_SCREENS; ++i) ASSERT_TRUE(Renderer::startScreen());
    const size_t before = LogCapture::lines().size();
    EXPECT_FALSE(Renderer::startScreen());
    EXPECT_GT(LogCapture::lines().size(), before);
    std::vector<unsigned char> bytes;
    int width = 0, height = 0;
    ASSERT_TRUE(Renderer::takeScreen(bytes, width, height));
    EXPECT_TRUE(Renderer::startScreen());  // room again
    // Started screens outlive a director reset, so the queue is emptied here or the next test
    // would begin with pictures waiting.
    while (Renderer::takeScreen(bytes, width, height)) {
    }
    EXPECT_EQ(Renderer::startedScreens(), 0u);
    director->reset();
}
