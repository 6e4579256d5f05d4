#pragma once
// The finger-painting family's fragment programs (GLSL ES 1.00), drawn with the engine's
// position-texture-colour vertex text without model-view-projection.
namespace scribble_shaders {

// Reveals the target under the brush: brush and target alpha tests, the target sampled at the
// brush's place in it, the anti-aliasing and solid switches.
extern const char* const ScribbleShader_frag;
// The same, kept inside the opaque part of a shape picture; the target may be a solid colour.
extern const char* const ScribbleShapeShader_frag;
// Paints only where a pattern picture has one colour (within a tolerance).
extern const char* const ScribblePatternShader_frag;

}  // namespace scribble_shaders
