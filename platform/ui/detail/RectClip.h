#pragma once
// Drawing clipped to a rectangle of a node's space, for the views that clip their content.
#include "render/BlendFunc.h"
#include "render/detail/RenderContext.h"

namespace eng::ui {

// When every clipping level is taken the content is drawn unclipped rather than lost.
template <class DrawContent>
void drawClippedToRect(RenderContext& context, const AffineTransform& nodeToRoot, const Rect& rect,
                       DrawContent&& drawContent) {
    if (context.pushClip(false)) {
        context.beginStencil(1);
        context.fillRect(rect, nodeToRoot, Color4B::WHITE, BlendFunc::DISABLE);
        context.endStencil();
    }
    drawContent();
    context.popClip();
}

}  // namespace eng::ui
