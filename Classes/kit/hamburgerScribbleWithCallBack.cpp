/*
 * Makes the callback canvas at the size its caller gives.
 */
#include "kit/hamburgerScribbleWithCallBack.h"

hamburgerScribbleWithCallBack* hamburgerScribbleWithCallBack::create(eng::Size size) {
    return eng::createWithInit<hamburgerScribbleWithCallBack>(size);
}
