/*
 * Lets a stroke start anywhere while containment is off, and otherwise only where the touch, taken
 * into the node's space, falls on the canvas.
 */
#include "kit/ScribbleWithCallBack.h"

ScribbleWithCallBack* ScribbleWithCallBack::create(eng::Size size) { return eng::create<ScribbleWithCallBack>(size); }

bool ScribbleWithCallBack::mayStart(eng::Touch* touch) const {
    if (!contain_) return true;
    // The canvas is centred on the node's origin.
    const eng::Size size = getContentSize();
    const eng::Rect canvas{-size.width / 2, -size.height / 2, size.width, size.height};
    return canvas.containsPoint(convertToNodeSpace(touch->getLocation()));
}
