#pragma once
// The hamburger module's silhouette helper: the kit's, under its own name.
#include "kit/PicHelp.h"

class hamburgerPicHelp {
public:
    static void caluteImage(eng::RenderTexture* texture, std::vector<int>& top, std::vector<int>& bottom) {
        PicHelp::caluteImage(texture, top, bottom);
    }
    static bool captureParent(eng::Node* parent, eng::Size size, std::vector<int>& top, std::vector<int>& bottom) {
        return PicHelp::captureParent(parent, size, top, bottom);
    }
};
