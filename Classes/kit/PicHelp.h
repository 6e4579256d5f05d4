#pragma once
// A food's silhouette as two heights per pixel column of a captured picture, measured from the
// picture's bottom: where the column's opaque part starts at the top and where it ends below.
#include <vector>

#include "eng.h"

class PicHelp {
public:
    static constexpr int OPAQUE_ALPHA = 151;  // of 255: fainter pixels are not part of the food

    // Empties both lists and fills them from the texture's picture, one entry a column; a column
    // with no opaque pixel has 0 in both.
    static void caluteImage(eng::RenderTexture* texture, std::vector<int>& top, std::vector<int>& bottom);
    // Draws the parent and all its children from its origin into a picture of the size (whole
    // points) and captures its mask; false without a parent or with an empty size.
    static bool captureParent(eng::Node* parent, eng::Size size, std::vector<int>& top, std::vector<int>& bottom);
};
