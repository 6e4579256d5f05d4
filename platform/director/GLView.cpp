/*
 * Maps a design resolution onto the frame's pixels and works out which part of the design shows.
 * The frame and design setters check their sizes, store them and end in updateScale(), which
 * derives both scales from frame, design and policy. The visible size and origin are computed on
 * demand from those stored values.
 */
#include "director/GLView.h"

#include <algorithm>

#include "core/Log.h"

namespace eng {
namespace {
GLContextAttrs g_attrs;
bool g_attrsSet = false;
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    g_attrs = attrs;
    g_attrsSet = true;
}
GLContextAttrs GLView::getGLContextAttrs() { return g_attrs; }
bool GLView::wasGLContextAttrsSet() { return g_attrsSet; }

GLView* GLView::create(const std::string& viewName) { return createWithFrameSize(viewName, Size{960, 640}); }

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    return eng::create<GLView>(viewName, frameSize);
}

bool GLView::init(const std::string& viewName, const Size& frameSize) {
    viewName_ = viewName;
    frameSize_ = frameSize;
    // A design equal to the frame means a scale of 1 on both axes, which is what the scale fields
    // start with, so updateScale() is not needed here.
    designSize_ = frameSize;
    return frameSize.width > 0 && frameSize.height > 0;
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) {
        logError("GLView: refused frame size %gx%g", width, height);
        return;
    }
    frameSize_ = {width, height};
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        logError("GLView: refused design resolution %gx%g", width, height);
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            // With a 1136x640 frame and a 480x320 design the scale is 640 / 320 = 2, and the width
            // becomes 1136 / 2 = 568 in place of the one asked for.
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
    }
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        // A 1136x640 frame over a 960x640 design scales by 1.183, so about 960x540.8 shows and the
        // origin is (0, 49.6): the cropped height is split evenly.
        Size visible = getVisibleSize();
        return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
    }
    return Vec2::ZERO;
}

}  // namespace eng
