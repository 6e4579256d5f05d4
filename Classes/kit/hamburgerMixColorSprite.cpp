/*
 * Supplies the fragment program that reveals a picture between two heights, and the factory for
 * its node. With minHeight 0.2 and downDistancef 0.1, a fragment at 0.25 gets half its colour;
 * with maxHeight 0.8 and upDistancef 0.1, so does one at 0.85, and above 0.9 alpha is 0.
 */
#include "kit/hamburgerMixColorSprite.h"

// posY runs from the picture's bottom (0) to its top (1).
const char* const hamburgerMixColorSprite::TextureMixColorShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float upDistancef;
uniform float downDistancef;
uniform float maxHeight;
uniform float minHeight;
void main() {
    float posY = 1.0 - v_texCoord.y;
    vec4 colour = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (posY < minHeight || posY > maxHeight + upDistancef) {
        colour.a = 0.0;
    } else if (posY > minHeight + downDistancef) {
        colour.rgb *= clamp(1.0 - max(0.0, (posY - maxHeight) / upDistancef), 0.0, 1.0);
    } else {
        colour.rgb *= clamp((posY - minHeight) / downDistancef, 0.0, 1.0);
    }
    gl_FragColor = colour;
}
)";

hamburgerMixColorSprite* hamburgerMixColorSprite::create(eng::Size size) {
    return eng::create<hamburgerMixColorSprite>(size);
}
