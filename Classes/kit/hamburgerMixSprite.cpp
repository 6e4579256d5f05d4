/*
 * Supplies the fragment program that cuts a picture to a band of heights, and the factory for its
 * node. The edges scale all four channels, alpha included: with minHeight 0 and downDistancef 0.2,
 * a fragment at 0.05 keeps a quarter of each.
 */
#include "kit/hamburgerMixSprite.h"

// posY runs from the picture's bottom (0) to its top (1).
const char* const hamburgerMixSprite::TextureMixShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float upDistancef;
uniform float downDistancef;
uniform float maxHeight;
uniform float minHeight;
void main() {
    float posY = 1.0 - v_texCoord.y;
    if (posY < minHeight || posY > maxHeight + upDistancef) discard;
    vec4 colour = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (posY > minHeight + downDistancef)
        colour *= 1.0 - max(0.0, (posY - maxHeight) / upDistancef);
    else
        colour *= min(1.0, (posY - minHeight) / downDistancef);
    gl_FragColor = colour;
}
)";

hamburgerMixSprite* hamburgerMixSprite::create(eng::Size size) { return eng::create<hamburgerMixSprite>(size); }
