/*
 * Creates a canvas of the given size, with scribbling inherited from PhaseScribbleNode.
 */
#include "kit/hamburgerScribbleWithCallBack.h"

hamburgerScribbleWithCallBack* hamburgerScribbleWithCallBack::create(eng::Size size) {
    return eng::create<hamburgerScribbleWithCallBack>(size);
}
