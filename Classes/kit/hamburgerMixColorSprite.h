#pragma once
// A picture's colour revealed upward: outside the revealed band fragments keep their colour but
// lose their alpha; inside, the soft edges scale the colour alone.
#include "kit/MixRevealNode.h"

class hamburgerMixColorSprite : public MixRevealNode {
public:
    static constexpr const char* PROGRAM_NAME = "TextureMixColor";
    static const char* const TextureMixColorShader_frag;

    static hamburgerMixColorSprite* create(eng::Size size);
    hamburgerMixColorSprite() : MixRevealNode(PROGRAM_NAME, TextureMixColorShader_frag) {}
};
