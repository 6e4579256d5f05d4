#include "Player.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "harness/Harness.h"
#include "render/Image.h"

namespace host {

Player::Player(std::string outDir) : outDir_(std::move(outDir)) {
    std::filesystem::remove_all(outDir_);
    std::filesystem::create_directories(outDir_);
}

void Player::reportSceneChanges() {
    const auto& changes = eng::harness::sceneChanges();
    for (; changesReported_ < changes.size(); ++changesReported_) {
        const auto& change = changes[changesReported_];
        if (change.transition.empty())
            std::printf("%8.2fs  %-34s (no transition)\n", change.time, change.layerClass.c_str());
        else
            std::printf("%8.2fs  %-34s %s %.1fs\n", change.time, change.layerClass.c_str(), change.transition.c_str(),
                        change.duration);
    }
    std::fflush(stdout);
}

void Player::advance(double seconds) {
    eng::harness::advance(seconds);
    reportSceneChanges();
}

bool Player::waitFor(const std::string& layerClass, double within) {
    const double step = 0.1;
    for (double waited = 0; waited <= within; waited += step) {
        reportSceneChanges();
        if (eng::harness::layerClass() == layerClass && !eng::harness::transition()) return true;
        eng::harness::advance(step);
    }
    fail("expected " + layerClass + " within " + std::to_string(within) + " s, the screen shows '" +
         eng::harness::layerClass() + "'");
    return false;
}

bool Player::tap(const std::string& name) {
    if (eng::harness::tap(name)) return true;
    fail("no '" + name + "' to tap on " + eng::harness::layerClass());
    return false;
}

void Player::picture(const std::string& label) {
    char file[256];
    std::snprintf(file, sizeof file, "%02zu-%s.png", pictures_.size() + 1, label.c_str());
    std::string path = outDir_ + "/" + file;
    if (eng::harness::screenshot(path))
        pictures_.push_back(path);
    else
        fail("no picture of step '" + label + "'");
}

void Player::fail(const std::string& why) {
    failed_ = true;
    std::printf("story stopped: %s\n", why.c_str());
}

bool Player::writeContactSheet() const {
    constexpr int columns = 4, thumbWidth = 320, thumbHeight = 180, gap = 8;
    if (pictures_.empty()) return false;
    int rows = static_cast<int>((pictures_.size() + columns - 1) / columns);
    int width = columns * (thumbWidth + gap) + gap, height = rows * (thumbHeight + gap) + gap;
    std::vector<unsigned char> sheet(static_cast<size_t>(width) * height * 4, 40);
    for (size_t i = 0; i < sheet.size(); i += 4) sheet[i + 3] = 255;
    for (size_t index = 0; index < pictures_.size(); ++index) {
        eng::RefPtr<eng::Image> picture(eng::Image::createWithImageFile(pictures_[index]));
        if (!picture) continue;
        // Fit the picture into its cell, nearest pixel, keeping its shape.
        float scale = std::min(static_cast<float>(thumbWidth) / picture->getWidth(),
                               static_cast<float>(thumbHeight) / picture->getHeight());
        int w = static_cast<int>(picture->getWidth() * scale), h = static_cast<int>(picture->getHeight() * scale);
        int left = gap + static_cast<int>(index % columns) * (thumbWidth + gap) + (thumbWidth - w) / 2;
        int top = gap + static_cast<int>(index / columns) * (thumbHeight + gap) + (thumbHeight - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                eng::Color4B c = picture->getPixel(static_cast<int>(x / scale), static_cast<int>(y / scale));
                unsigned char* out = &sheet[(static_cast<size_t>(top + y) * width + left + x) * 4];
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
                out[3] = 255;
            }
    }
    eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(sheet.data(), width, height));
    return image && image->savePNG(outDir_ + "/contact-sheet.png", false);
}

}  // namespace host
