#include "kit/scribble/ScribbleShaders.h"

namespace scribble_shaders {

// Texture coordinates run from the picture's top row (v = 0) down; "v_texCoord_target" is the
// brush's top-left corner inside the target, in target pixels.
const char* const ScribbleShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int anti_aliasing_brush;
uniform int v_solid_brush;
uniform float v_solid_rate;
void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec4 target = texture2D(s_texture_target, (v_texCoord_target + v_texCoord * v_texSize_brush) / v_texSize_target);
    if (target.a < f_alpha_value_target) discard;
    vec4 colour = v_fragmentColor * target;
    if (anti_aliasing_brush == 1) colour *= brush.a;
    if (v_solid_brush == 0) colour = vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
    gl_FragColor = colour;
}
)";

// "v_texCoord_shape" is the brush's top-left corner inside the shape, in shape pixels.
const char* const ScribbleShapeShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_shape;
uniform vec2 v_texCoord_target;
uniform vec2 v_texCoord_shape;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_shape;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int anti_aliasing_brush;
uniform int v_solid_brush;
uniform float v_solid_rate;
void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec2 inBrush = v_texCoord * v_texSize_brush;
    vec4 shape = texture2D(s_texture_shape, (v_texCoord_shape + inBrush) / v_texSize_shape);
    if (shape.a <= 0.0) discard;
    vec4 target = v_taret_type_color != 0 ? v_color_target
                                          : texture2D(s_texture_target, (v_texCoord_target + inBrush) / v_texSize_target);
    if (target.a < f_alpha_value_target) discard;
    vec4 colour = v_fragmentColor * target;
    if (anti_aliasing_brush == 1) colour *= brush.a;
    if (v_solid_brush == 0) colour *= clamp(1.0 - length(v_texCoord - vec2(0.5)) * 2.0 * v_solid_rate, 0.0, 1.0);
    gl_FragColor = colour;
}
)";

// "v_texCoord_pattern" is the brush's top-left corner inside the pattern, in pattern pixels. The
// pattern's colours are premultiplied, so the mask colour is compared times the pixel's alpha.
const char* const ScribblePatternShader_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_pattern;
uniform vec2 v_texCoord_target;
uniform vec2 v_texCoord_pattern;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_tolerance;
uniform float f_alpha_value_brush;
uniform int anti_aliasing_brush;
void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec2 inBrush = v_texCoord * v_texSize_brush;
    vec4 pattern = texture2D(s_texture_pattern, (v_texCoord_pattern + inBrush) / v_texSize_pattern);
    vec3 difference = abs(pattern.rgb - v_pattern_color.rgb * pattern.a);
    float tolerance = max(f_tolerance, 1.0 / 255.0);
    if (pattern.a <= 0.0 || difference.r > tolerance || difference.g > tolerance || difference.b > tolerance) discard;
    vec4 target = v_taret_type_color == 1
                      ? v_color_target
                      : texture2D(s_texture_target, clamp((v_texCoord_target + inBrush) / v_texSize_target, 0.0, 1.0));
    vec4 colour = v_fragmentColor * target * pattern.a;
    if (anti_aliasing_brush == 1) colour *= brush.a;
    gl_FragColor = colour;
}
)";

}  // namespace scribble_shaders
