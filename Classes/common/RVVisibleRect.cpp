/*
 * Computes how the design area sits in the frame and converts positions to visible coordinates.
 * setupVisibleRect must run first, because designOffset, which the conversions add, keeps its
 * default until then. setPosition and getPosition measure from the border their flags name, while
 * the Adapted family takes design coordinates and shifts them towards a border.
 */
#include "common/RVVisibleRect.h"

#include <algorithm>

#include "eng.h"

eng::Size RVVisibleRect::designSize;
eng::Size RVVisibleRect::realDesignSize;
eng::Vec2 RVVisibleRect::designOffset;
eng::Size RVVisibleRect::frameSize;
float RVVisibleRect::realDesignScale = 1.0f;

namespace {
eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }
}  // namespace

void RVVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view) {
        eng::log("RVVisibleRect: no GL view, the design area is not set up");
        return;
    }
    const eng::Size frame = view->getFrameSize();
    if (designWidth <= 0 || designHeight <= 0 || frame.width <= 0 || frame.height <= 0) {
        eng::log("RVVisibleRect: refused design size %gx%g on frame %gx%g", designWidth, designHeight, frame.width,
                 frame.height);
        return;
    }
    designSize = {designWidth, designHeight};
    // The smaller ratio lets the whole design area fit. A design of 960 x 640 on a frame of 2560 x
    // 1280 has the ratios 2.67 and 2, so scale is 2, the real size 1280 x 640 and the offset (160,
    // 0).
    const float scale = std::min(frame.width / designWidth, frame.height / designHeight);
    realDesignScale = 1.0f / scale;
    realDesignSize = {frame.width / scale, frame.height / scale};
    designOffset = {(realDesignSize.width - designWidth) * 0.5f, (realDesignSize.height - designHeight) * 0.5f};
    // The real size has the frame's own proportions, so filling without borders cuts nothing off.
    view->setDesignResolutionSize(realDesignSize.width, realDesignSize.height, eng::ResolutionPolicy::NO_BORDER);
}

// With a border flag the distance runs to the node's edge, whatever its anchor. A node 100 wide
// with anchor 0.5, x = 10 and kBorderRight in a visible width of 1280 lands at 1270 - 50 = 1220,
// its right edge 10 from the border.
void RVVisibleRect::setPosition(eng::Node* node, float x, float y, int xFlags, int yFlags) {
    if (!node) return;
    const eng::Size vs = visibleSize();
    const eng::Size cs = node->getContentSize();
    const eng::Vec2 ap = node->getAnchorPoint();
    if (xFlags & kBorderDesign)
        x += designOffset.x;
    else if (xFlags & kBorderLeft)
        x += ap.x * cs.width;
    else if (xFlags & kBorderRight)
        x = (vs.width - x) - (1 - ap.x) * cs.width;
    if (yFlags & kBorderDesign)
        y += designOffset.y;
    else if (yFlags & kBorderBottom)
        y += ap.y * cs.height;
    else if (yFlags & kBorderTop)
        y = (vs.height - y) - (1 - ap.y) * cs.height;
    node->setPosition(x, y);
}

void RVVisibleRect::setPosition(eng::Node* node, const eng::Vec2& point, int xFlags, int yFlags) {
    setPosition(node, point.x, point.y, xFlags, yFlags);
}

// There is no node and so no anchor correction; the left and bottom flags leave the value as it
// is.
eng::Vec2 RVVisibleRect::getPosition(float x, float y, int xFlags, int yFlags) {
    const eng::Size vs = visibleSize();
    if (xFlags & kBorderDesign)
        x += designOffset.x;
    else if (xFlags & kBorderRight)
        x = vs.width - x;
    if (yFlags & kBorderDesign)
        y += designOffset.y;
    else if (yFlags & kBorderTop)
        y = vs.height - y;
    return {x, y};
}

void RVVisibleRect::getPosition(std::vector<eng::Vec2>& points, int xFlags, int yFlags) {
    for (auto& point : points) point = getPosition(point.x, point.y, xFlags, yFlags);
}

eng::Vec2 RVVisibleRect::getPositionAdapted(const eng::Vec2& point, int xFlags, int yFlags) {
    // Starting from the centred place, a border flag adds one more offset or takes it back. With
    // an offset of 160, x = 940 becomes 1100, with kBorderRight 1260 and with kBorderLeft 940
    // again.
    eng::Vec2 adapted = point + designOffset;
    if (xFlags & kBorderLeft)
        adapted.x -= designOffset.x;
    else if (xFlags & kBorderRight)
        adapted.x += designOffset.x;
    if (yFlags & kBorderTop)
        adapted.y += designOffset.y;
    else if (yFlags & kBorderBottom)
        adapted.y -= designOffset.y;
    return adapted;
}

void RVVisibleRect::getPositionAdapted(std::vector<eng::Vec2>& points, int xFlags, int yFlags) {
    for (auto& point : points) point = getPositionAdapted(point, xFlags, yFlags);
}

void RVVisibleRect::setPositionAdapted(eng::Node* node, float x, float y, int xFlags, int yFlags) {
    if (node) node->setPosition(getPositionAdapted({x, y}, xFlags, yFlags));
}

void RVVisibleRect::setPositionAdapted(eng::Node* node, const eng::Vec2& point, int xFlags, int yFlags) {
    setPositionAdapted(node, point.x, point.y, xFlags, yFlags);
}

eng::Rect RVVisibleRect::getRectAdapted(float x, float y, float width, float height, int xFlags, int yFlags) {
    return {getPositionAdapted({x, y}, xFlags, yFlags), eng::Size{width, height}};
}

eng::Rect RVVisibleRect::getRectAdapted(const eng::Rect& rect, int xFlags, int yFlags) {
    // Only the origin moves; the size is passed through.
    return {getPositionAdapted(rect.origin, xFlags, yFlags), rect.size};
}

void RVVisibleRect::getRectAdapted(std::vector<eng::Rect>& rects, int xFlags, int yFlags) {
    for (auto& rect : rects) rect = getRectAdapted(rect, xFlags, yFlags);
}

// This is in design coordinates, while getCenterOfScene answers in visible ones: (480, 320)
// against (640, 320) for a 960 x 640 design in a visible 1280 x 640.
eng::Vec2 RVVisibleRect::getDesignCenter() { return {designSize.width * 0.5f, designSize.height * 0.5f}; }

eng::Vec2 RVVisibleRect::getCenterOfScene() {
    const eng::Size vs = visibleSize();
    return {vs.width * 0.5f, vs.height * 0.5f};
}

// A node of 100 x 50 with anchor 0.5 in a visible 1280 x 640 gives (50, 25, 1230, 615). The
// content size is used as it is, without the node's scale.
eng::Rect RVVisibleRect::getMoveRect(eng::Node* node) {
    if (!node) return eng::Rect::ZERO;
    const eng::Size vs = visibleSize();
    const eng::Size cs = node->getContentSize();
    const eng::Vec2 ap = node->getAnchorPoint();
    return {ap.x * cs.width, ap.y * cs.height, vs.width - (1 - ap.x) * cs.width, vs.height - (1 - ap.y) * cs.height};
}
