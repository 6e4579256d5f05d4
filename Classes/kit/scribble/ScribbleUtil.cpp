/*
 * Reads colours and pictures, applies shaders to node trees and splits strokes into points. The
 * shared instance holds no data, so its methods can be called in any order.
 */
#include "kit/scribble/ScribbleUtil.h"

#include <algorithm>
#include <cmath>

ScribbleUtil* ScribbleUtil::getInstance() {
    static ScribbleUtil instance;  // stateless: nothing to reset at a fresh launch
    return &instance;
}

eng::Color4B ScribbleUtil::getColor(eng::Image* image, eng::Vec2 point) const {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return eng::Color4B::TRANSPARENT_BLACK;
    const int x = std::clamp(static_cast<int>(point.x), 0, image->getWidth() - 1);
    const int fromBottom = std::clamp(static_cast<int>(point.y), 0, image->getHeight() - 1);
    // Image rows run from the top, so the height is turned over: in a picture 100 high, y = 0
    // reads row 99, and y = 250, clamped to 99, reads row 0.
    eng::Color4B pixel = image->getPixel(x, image->getHeight() - 1 - fromBottom);
    if (!image->hasAlpha()) pixel.a = 255;
    return pixel;
}

eng::Image* ScribbleUtil::getImage(eng::Sprite* sprite) const {
    if (!sprite) return nullptr;
    const eng::Size size = sprite->getContentSize();
    eng::RenderTexture* canvas =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return nullptr;
    const eng::Vec2 anchor = sprite->getAnchorPoint(), position = sprite->getPosition();
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(size.width / 2, size.height / 2);
    canvas->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    canvas->end();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    // The visit only queues draw commands; they must run before newImage reads the pixels.
    eng::Renderer::getInstance()->render();
    return canvas->newImage();
}

eng::GLProgram* ScribbleUtil::loadGLProgram(const char* vertex, const char* fragment, const std::string& name) const {
    eng::GLProgram* program = eng::GLProgram::createWithByteArrays(vertex, fragment);
    // A failed build leaves a program cached earlier under the name.
    if (program) eng::GLProgramCache::getInstance()->addGLProgram(program, name);
    return program;
}

void ScribbleUtil::setGLProgram(eng::Node* node, eng::GLProgram* program) const {
    if (!node) return;
    node->setGLProgram(program);
    for (eng::Node* child : node->getChildren()) setGLProgram(child, program);
}

// t moves in whole points: over a distance of 10.7 with step 4 it takes 0, 4 and 8, and a step of
// 2.5 advances by 2. A distance below 1 gives no points, which also keeps the division from
// meeting zero.
std::vector<eng::Vec2> ScribbleUtil::interpolate(eng::Vec2 from, eng::Vec2 to, float step) const {
    std::vector<eng::Vec2> points;
    const float distance = from.distance(to);
    const float end = std::trunc(distance);
    const float stride = std::max(1.0f, step);
    for (float t = 0; t < end; t = std::trunc(t + stride)) points.push_back(from + (to - from) * (t / distance));
    return points;
}

int64_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
    return eng::PlatformClock::calendarMilliseconds() * 1000;
}
