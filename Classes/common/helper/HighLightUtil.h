#pragma once
// Brightens or darkens a node through a small shader whose one uniform, "highLight", scales the
// picture's red, green and blue: 1 leaves it as it is, below 1 darkens, above 1 brightens.
#include <string>

#include "eng.h"

extern const char* const HigthLightShader_frag;

class HighLightUtil {
public:
    HighLightUtil() = delete;

    static inline const std::string PROGRAM_NAME = "highlightAction";
    static inline const std::string UNIFORM_NAME = "highLight";

    // Gives the node the highlight shader the first time, then sets its factor.
    static void setHiLight(eng::Node* node, float factor);
};
