/*
 * Encodes a real 2 x 2 picture and has its bytes rewritten to claim the given size, converting
 * between string and byte vector.
 */
#include "CrossFixture.h"

#include "TestPictures.h"

namespace cross_test {

std::string pictureClaiming(int width, int height) {
    const std::string small = picture(2, 2);
    const std::vector<unsigned char> claiming = test_pictures::pngClaiming(
        {small.begin(), small.end()}, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    return std::string(claiming.begin(), claiming.end());
}

}  // namespace cross_test
