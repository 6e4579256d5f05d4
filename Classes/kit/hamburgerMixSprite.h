#pragma once
// A picture revealed upward: fragments outside the revealed band are dropped, both edges soft.
#include "kit/MixRevealNode.h"

class hamburgerMixSprite : public MixRevealNode {
public:
    static constexpr const char* PROGRAM_NAME = "TextureMix";
    static const char* const TextureMixShader_frag;

    static hamburgerMixSprite* create(eng::Size size);
    hamburgerMixSprite() : MixRevealNode(PROGRAM_NAME, TextureMixShader_frag) {}
};
