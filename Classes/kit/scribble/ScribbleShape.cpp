/*
 * Installs the shape shader with the solid switch on, then sends any existing shape mask to it
 * again.
 */
#include "kit/scribble/ScribbleShape.h"

#include "kit/scribble/ScribbleShaders.h"

ScribbleShape* ScribbleShape::create(eng::Sprite* brush) { return eng::create<ScribbleShape>(brush); }

void ScribbleShape::setBrushShader() {
    if (installProgram(scribble_shaders::ScribbleShapeShader_frag)) setBrushSolid(true, 1.0f);
    if (mask()) setMaskTexture(mask());
}
