#pragma once
// Shared by the render tests: fixture paths and a pool drained after every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {
class Image;
class Node;
class Sprite;
class Texture2D;
}  // namespace eng

namespace render_test {

// Pictures in tests are rows of letters, top row first: '.' transparent, K black, W white, R G B,
// Y yellow, M magenta, C cyan (all opaque); any other colour reads back as '?'.
eng::Color4B colorOf(char letter);
char letterOf(const eng::Color4B& color);
std::vector<std::string> letters(const eng::Image* image);
eng::Texture2D* textureOf(const std::vector<std::string>& rows);  // autoreleased, nearest filtering
// A sprite of such a picture with its bottom-left corner at (x, y); autoreleased.
eng::Sprite* placed(const std::vector<std::string>& picture, float x = 0, float y = 0);
// Draws a node tree into a transparent render texture of the given size, with a stencil so that
// clipping works, and reads it back.
std::vector<std::string> render(eng::Node* root, int width, int height);

inline std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/render/" + name; }

// Autoreleased objects must go before the process ends, or the leak checker reports them.
class PoolTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::drain(); }
};

// A fresh folder for files a test writes, removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("render_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string folder() const { return dir_.string() + "/"; }

private:
    std::filesystem::path dir_;
};

}  // namespace render_test
