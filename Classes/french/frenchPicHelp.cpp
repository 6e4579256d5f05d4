/*
 * Scans a picture's alpha once and turns it into two lists of heights; the texture version reads
 * the picture back and hands it on.
 */
#include "french/frenchPicHelp.h"

#include "eng.h"

void frenchPicHelp::caluteImage(eng::RenderTexture* texture, std::vector<int>& tops, std::vector<int>& bottoms) {
    tops.clear();
    bottoms.clear();
    if (!texture) return;
    // The picture read back belongs to this method, hence the release after the scan.
    eng::Image* image = texture->newImage(true);
    if (!image) return;
    caluteImage(image, tops, bottoms);
    image->release();
}

void frenchPicHelp::caluteImage(const eng::Image* image, std::vector<int>& tops, std::vector<int>& bottoms) {
    tops.clear();
    bottoms.clear();
    if (!image) return;
    const int width = image->getWidth(), height = image->getHeight();
    if (width <= 0 || height <= 0) return;
    // Row by row, so memory is walked in order: each column keeps its first and last opaque row.
    std::vector<int> first(static_cast<size_t>(width), -1), last(static_cast<size_t>(width), -1);
    const unsigned char* pixel = image->getData();
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x, pixel += 4) {
            if (pixel[3] <= opaqueAlpha) continue;
            if (first[x] < 0) first[x] = row;
            last[x] = row;
        }
    }
    tops.resize(static_cast<size_t>(width));
    bottoms.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const bool opaque = first[x] >= 0;
        // Row 0 is the top: with height 100 and opaque rows 10 to 30 the column gives 90 and 70.
        // An opaque pixel in the bottom row gives 1, so 0 stays free for empty columns.
        tops[x] = opaque ? height - first[x] : 0;
        bottoms[x] = opaque ? height - last[x] : 0;
    }
}
