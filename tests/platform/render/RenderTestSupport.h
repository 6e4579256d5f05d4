#pragma once
// Shared by the render tests: fixture paths and a pool drained after every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/Ref.h"

namespace render_test {

inline std::string fixture(const std::string& name) {
    return std::string(TEST_FIXTURE_DIR) + "/render/" + name;
}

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
