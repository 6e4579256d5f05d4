#pragma once
// Where a rendered picture is opaque, column by column.
#include <vector>

namespace eng {
class Image;
class RenderTexture;
}  // namespace eng

class frenchPicHelp {
public:
    static constexpr int opaqueAlpha = 150;  // a pixel counts when its alpha is above this

    // Per column, the heights from the bottom of the top and the bottom of its opaque run; 0 and 0
    // for a column without one. Without a texture both lists come back empty.
    static void caluteImage(eng::RenderTexture* texture, std::vector<int>& tops, std::vector<int>& bottoms);
    // The same on a picture with its rows top to bottom.
    static void caluteImage(const eng::Image* image, std::vector<int>& tops, std::vector<int>& bottoms);
};
