#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "render/detail/DecodedPictureCache.h"
#include "storage/FileUtils.h"

using eng::Image;
using eng::gl::Texels;
using eng::RefPtr;
using eng::gl::DecodedPictureCache;

namespace {

class DecodedPictures : public render_test::PoolTest {
protected:
    // A flat picture of one grey level, written as a pack file or a file outside the pack.
    std::string write(const render_test::ScratchDir& dir, const std::string& name, int side, unsigned char grey,
                      unsigned char alpha = 255) {
        std::vector<unsigned char> rgba(static_cast<size_t>(side) * side * 4, grey);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = alpha;
        RefPtr<Image> picture(Image::createWithRawData(rgba.data(), side, side));
        const std::string path = dir.path(name);
        EXPECT_TRUE(picture->savePNG(path, true));
        return path;
    }
    render_test::ScratchDir pack_, outside_;
};

}  // namespace

TEST_F(DecodedPictures, APackFileIsDecodedOnceAndAFileOutsideThePackEveryTime) {
    DecodedPictureCache cache({pack_.folder()}, 1 << 20);
    const std::string packed = write(pack_, "a.png", 4, 200, 128), written = write(outside_, "fileImage.png", 4, 20);
    RefPtr<Texels> first = cache.load(packed);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data()[0], 100);  // kept as a texture takes it: 200 at half alpha
    EXPECT_EQ(first->data()[3], 128);
    EXPECT_EQ(cache.load(packed).get(), first.get());
    RefPtr<Texels> mine = cache.load(written);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->data()[0], 20);
    EXPECT_NE(cache.load(written).get(), mine.get());
    EXPECT_EQ(cache.count(), 1u);
    // A path that climbs out of the pack is not the pack's.
    const std::string outsideName = std::filesystem::path(written).parent_path().filename().string();
    EXPECT_TRUE(cache.load(pack_.folder() + "../" + outsideName + "/fileImage.png"));
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(DecodedPictures, AChangedFileIsDecodedAgainAndAMissingOneFailsWithItsLogLine) {
    DecodedPictureCache cache({pack_.folder()}, 1 << 20);
    const std::string path = write(pack_, "a.png", 4, 10);
    RefPtr<Texels> before = cache.load(path);
    write(pack_, "a.png", 6, 30);  // another size, so the stamp differs whatever the clock's grain
    RefPtr<Texels> after = cache.load(path);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width(), 6);
    EXPECT_EQ(after->data()[0], 30);
    EXPECT_EQ(before->width(), 4);  // what was handed out stays as it was
    std::filesystem::remove(path);
    const size_t lines = eng::LogCapture::lines().size();
    EXPECT_FALSE(cache.load(path));
    EXPECT_EQ(eng::LogCapture::lines().size(), lines + 1);
}

TEST_F(DecodedPictures, PastTheBoundTheLeastRecentlyUsedGo) {
    // Each 8 x 8 picture is 256 bytes: three fit, a fourth pushes out the one used longest ago.
    DecodedPictureCache cache({pack_.folder()}, 3 * 256);
    const std::string a = write(pack_, "a.png", 8, 1), b = write(pack_, "b.png", 8, 2), c = write(pack_, "c.png", 8, 3),
                      d = write(pack_, "d.png", 8, 4), huge = write(pack_, "huge.png", 32, 5);
    RefPtr<Texels> kept = cache.load(a);
    cache.load(b);
    cache.load(c);
    EXPECT_EQ(cache.load(a).get(), kept.get());  // a is now the most recent; b the least
    cache.load(d);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.bytes(), 3u * 256);
    EXPECT_EQ(cache.load(a).get(), kept.get());
    EXPECT_EQ(cache.count(), 3u);
    cache.load(b);  // decoded again, pushing out c
    EXPECT_EQ(cache.count(), 3u);
    RefPtr<Texels> tooBig = cache.load(huge);  // larger than the bound: handed out, not kept
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_LE(cache.bytes(), 3u * 256);
}

// A screen's pictures decoded side by side are the ones its loads then find; a broken file is
// passed over quietly and says what is wrong with it once, when it is loaded.
TEST_F(DecodedPictures, PreloadedPackFilesAreFoundAndABrokenOneSpeaksOnlyWhenLoaded) {
    DecodedPictureCache cache({pack_.folder()}, 1 << 20);
    const std::string a = write(pack_, "a.png", 8, 1), b = write(pack_, "b.png", 8, 2), c = write(pack_, "c.png", 8, 3),
                      mine = write(outside_, "fileImage.png", 8, 4), broken = pack_.path("broken.png");
    std::ofstream(broken) << "not a picture";
    const size_t lines = eng::LogCapture::lines().size();
    cache.preload({a, b, a, mine, broken, c, pack_.path("missing.png")});
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(eng::LogCapture::lines().size(), lines);
    RefPtr<Texels> kept = cache.load(b);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data()[0], 2);
    EXPECT_EQ(cache.load(b).get(), kept.get());
    cache.preload({a, b, c});  // all kept already: nothing decoded again
    EXPECT_EQ(cache.load(b).get(), kept.get());
    EXPECT_FALSE(cache.load(broken));
    EXPECT_EQ(eng::LogCapture::lines().size(), lines + 1);
    EXPECT_EQ(cache.count(), 3u);
}

// The texture cache still empties as the screens ask; the pack's pictures come back from memory
// with the same pixels.
TEST_F(DecodedPictures, TheTextureCacheLoadsPackPicturesThroughIt) {
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename("stageart/hand.png");
    ASSERT_FALSE(full.empty());
    DecodedPictureCache::get().clear();
    ASSERT_NE(textures->addImage(full), nullptr);
    EXPECT_EQ(DecodedPictureCache::get().count(), 1u);
    textures->removeAllTextures();
    eng::AutoreleasePool::drain();
    EXPECT_EQ(textures->getTextureCount(), 0u);
    eng::Texture2D* again = textures->addImage(full);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(DecodedPictureCache::get().count(), 1u);
    // The kept texels are what the picture's own texture holds.
    eng::Texture2D* own = eng::Texture2D::createWithImage(Image::createWithImageFile(full));
    ASSERT_NE(own, nullptr);
    const std::vector<unsigned char> texels = own->readTexels();
    EXPECT_TRUE(std::any_of(texels.begin(), texels.end(), [](unsigned char byte) { return byte != 0; }));
    EXPECT_EQ(again->readTexels(), texels);
    textures->removeAllTextures();
}
