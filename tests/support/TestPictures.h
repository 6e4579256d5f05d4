#pragma once
// A plain picture of a size and colour, written into the writable folder for a test to load.
#include <string>
#include <vector>

#include "eng.h"
#include "render/Image.h"

namespace test_pictures {

// Its full path.
inline std::string writePicture(const std::string& name, int width, int height,
                                eng::Color4B colour = {200, 80, 40, 255}) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width * height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    eng::Image* image = eng::Image::createWithRawData(rgba.data(), width, height);
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
    image->savePNG(path, true);
    return path;
}

}  // namespace test_pictures
