/*
 * Checks how the texture cache and the sprite frame cache find, share, keep and drop what they
 * load, using small fixture pictures. Both caches are singletons, so the fixture empties them
 * after each test and the counts begin at zero. Names go through the search paths to a file; atlas
 * frames then point at a texture held by the texture cache. Failures are judged by a null result
 * and by the number of log lines added, and sprites are drawn into rows of letters to show that
 * frames come out right.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "storage/FileUtils.h"

using namespace eng;
using render_test::render;
using Rows = std::vector<std::string>;

namespace {

class Caches : public render_test::PoolTest {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setResourceRoot(TEST_FIXTURE_DIR);
        // Relative to the resource root, so "atlas.png" means the one in the fixtures' render
        // folder.
        FileUtils::getInstance()->setSearchPaths({"render/"});
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        render_test::PoolTest::TearDown();
    }
    // Both numbers are unsigned, so the log must not be cleared between taking the start and
    // calling this.
    size_t logLinesSince(size_t start) const { return LogCapture::lines().size() - start; }
};

}  // namespace

TEST_F(Caches, OneTextureForEveryNameOfTheSameFile) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* byName = cache->addImage("atlas.png");
    ASSERT_NE(byName, nullptr);
    const std::string full = render_test::fixture("atlas.png");
    // The full path and the name found through the search paths lead to the same file, so they
    // share one entry and no second copy is loaded.
    EXPECT_EQ(cache->addImage(full), byName);
    EXPECT_EQ(cache->getTextureForKey("atlas.png"), byName);
    EXPECT_EQ(cache->getTextureForKey(full), byName);
    EXPECT_EQ(byName->getPath(), full);
    EXPECT_EQ(cache->getTextureFilePath(byName), full);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(Sprite::create("atlas.png")->getTexture(), byName);
}

TEST_F(Caches, RemovingByKeyAndRemovingUnused) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* atlas = cache->addImage("atlas.png");
    Texture2D* grey = cache->addImage("grey_alpha_2x3.png");
    // Until the pool is drained it still holds references of its own, and removeUnusedTextures
    // would take both textures for used.
    AutoreleasePool::drain();  // the cache now holds the only references
    Sprite* user = Sprite::createWithTexture(atlas);
    // Keeps the sprite, and with it its hold on the atlas, until the release at the end.
    user->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("grey_alpha_2x3.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("atlas.png"), atlas);
    // Loaded by its short name and removed by its full path: either one reaches the entry.
    cache->removeTextureForKey(render_test::fixture("atlas.png"));
    EXPECT_EQ(cache->getTextureForKey("atlas.png"), nullptr);
    EXPECT_EQ(user->getTexture(), atlas);  // the sprite keeps what it shows
    Texture2D* reloaded = cache->addImage("atlas.png");
    EXPECT_NE(reloaded, nullptr);
    // The grey picture went as unused and the old atlas by key, so the reloaded one stands alone.
    EXPECT_EQ(cache->getTextureCount(), 1u);
    user->release();
    (void)grey;
}

TEST_F(Caches, MissingOrBrokenPictureGivesNoTextureAndOneLogLine) {
    for (const char* name : {"no_such_picture.png", "broken.png", "not_a_picture.png"}) {
        size_t start = LogCapture::lines().size();
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr) << name;
        // Exactly one line: none would hide the failure, and two would report it twice.
        ASSERT_EQ(logLinesSince(start), 1u) << name;
        EXPECT_EQ(LogCapture::lines().back().priority, LogPriority::Error) << name;  // the monkey lists it
    }
    // A failed load leaves no entry behind, not even an empty one.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(Caches, AtlasFramesByNameShowUpright) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    size_t start = LogCapture::lines().size();
    frames->addSpriteFramesWithFile("atlas.plist");
    EXPECT_EQ(logLinesSince(start), 1u);  // the malformed "broken.png" entry
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("atlas.plist"));
    // piece, turned and newer; the malformed entry is skipped without losing the others.
    EXPECT_EQ(frames->getSpriteFrameCount(), 3u);
    ASSERT_NE(frames->getSpriteFrameByName("turned.png"), nullptr);
    EXPECT_TRUE(frames->getSpriteFrameByName("turned.png")->isRotated());
    EXPECT_EQ(frames->getSpriteFrameByName("piece.png")->getTexture(),
              TextureCache::getInstance()->getTextureForKey("atlas.png"));

    // One frame lies upright in the atlas and the other turned, yet both must draw the same
    // picture.
    for (const char* name : {"piece.png", "turned.png"}) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr) << name;
        sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        EXPECT_EQ(render(sprite, 3, 2), (Rows{"RGB", "YWK"})) << name;
    }
    Sprite* trimmed = Sprite::createWithSpriteFrameName("newer.png");
    trimmed->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The frame was trimmed to its one visible pixel. It still draws at the right end of three, so
    // the trimmed margin is counted in its place.
    EXPECT_EQ(render(trimmed, 3, 1), (Rows{"..R"}));

    Sprite* switched = Sprite::createWithSpriteFrameName("piece.png");
    switched->setSpriteFrame("newer.png");
    EXPECT_TRUE(switched->isFrameDisplayed(frames->getSpriteFrameByName("newer.png")));

    // Dropping the atlas also clears its loaded mark, so that the file can be added again later.
    frames->removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("piece.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("atlas.plist"));
}

// An atlas's picture lies in the atlas's own folder, found through the search paths (here under a
// second root, as the generated placeholder pictures are), or else by its bare name.
TEST_F(Caches, AnAtlasFindsItsPictureInItsFolderThroughTheSearchPathsThenByItsBareName) {
    FileUtils::getInstance()->setSearchPaths({"render/", "render/generated/"});
    struct Case {
        const char* plist;
        const char* frame;
        const char* picture;
    };
    // The first picture exists only under the second root, in the atlas's own folder. The second
    // atlas names a picture that is not in its folder, so the bare name finds the one in render/.
    const Case cases[] = {
        {"sheets/eggs.plist", "egg.png", "generated/sheets/eggs.png"},
        {"sheets/bare.plist", "shell.png", "atlas.png"},
    };
    for (const Case& c : cases) {
        size_t start = LogCapture::lines().size();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(c.plist);
        // Falling back to the bare name is a normal way to find the picture, so it must not log an
        // error.
        EXPECT_EQ(logLinesSince(start), 0u) << c.plist;
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr) << c.plist;
        EXPECT_EQ(TextureCache::getInstance()->getTextureFilePath(frame->getTexture()), render_test::fixture(c.picture))
            << c.plist;
    }
}

TEST_F(Caches, MissingAtlasAddsNothing) {
    size_t start = LogCapture::lines().size();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("no_such_atlas.plist");
    // At least one line, as the exact number is not part of what is promised here.
    EXPECT_GE(logLinesSince(start), 1u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(Caches, SpriteFrameOfASpriteCopiesWhatItShows) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist");
    Sprite* food = Sprite::createWithSpriteFrameName("turned.png");
    // The frame taken from the sprite has to carry its rotation along, or the copy would show the
    // atlas region lying on its side.
    Sprite* copy = Sprite::createWithSpriteFrame(food->getSpriteFrame());
    copy->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(render(copy, 3, 2), (Rows{"RGB", "YWK"}));
}
