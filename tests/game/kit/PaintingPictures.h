#pragma once
// Pictures for the painting tests as rows of letters, top row first: '.' transparent, K black,
// W white, R G B, Y yellow, M magenta, C cyan (all opaque); any other colour reads back as '?'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "eng.h"

namespace painting_test {

using Rows = std::vector<std::string>;

// Line art of three closed regions inside black lines; the top-left pixel is clear but shut in.
// clang-format off
inline const Rows kLineArt = {
    ".KKKKKKKKKKK",
    "K..K...K...K",
    "K..K...K...K",
    "K..K...K...K",
    "KKKKKKKKKKKK",
};
// clang-format on

inline eng::Color4B colourOf(char letter) {
    switch (letter) {
        case '.':
            return {0, 0, 0, 0};
        case 'K':
            return {0, 0, 0, 255};
        case 'W':
            return {255, 255, 255, 255};
        case 'R':
            return {255, 0, 0, 255};
        case 'G':
            return {0, 255, 0, 255};
        case 'B':
            return {0, 0, 255, 255};
        case 'Y':
            return {255, 255, 0, 255};
        case 'M':
            return {255, 0, 255, 255};
        case 'C':
            return {0, 255, 255, 255};
    }
    ADD_FAILURE() << "no colour for '" << letter << "'";
    return {};
}

inline char letterOf(const eng::Color4B& c) {
    for (char letter : std::string(".KWRGBYMC"))
        if (colourOf(letter) == c) return letter;
    return '?';
}

// A picture whose pixel at (x, row from the top) is colour(x, row); its full path.
template <class Colour>
std::string writePicture(const std::string& name, int width, int height, Colour colour) {
    return test_pictures::writePicture(name, width, height, colour);
}

// A picture of these rows in the writable folder; its full path.
inline std::string writeLetters(const std::string& name, const Rows& rows) {
    return writePicture(name, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                        [&](int x, int row) { return colourOf(rows[row][x]); });
}

inline Rows lettersOf(const eng::Image* image) {
    Rows rows;
    for (int y = 0; y < image->getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image->getWidth(); ++x) row += letterOf(image->getPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// What a render texture holds, top row first.
inline Rows lettersOf(eng::RenderTexture* canvas) {
    eng::Renderer::getInstance()->render();
    eng::Image* image = canvas->newImage();
    Rows rows = lettersOf(image);
    image->release();
    return rows;
}

inline eng::Color4B pixelOf(eng::RenderTexture* canvas, int x, int yFromTop) {
    eng::Renderer::getInstance()->render();
    eng::Image* image = canvas->newImage();
    const eng::Color4B pixel = image->getPixel(x, yFromTop);
    image->release();
    return pixel;
}

}  // namespace painting_test
