/*
 * Draws one picture filled to a percentage from one side. Loading sets the picture and adapts the
 * size, while setPercent only stores a number within 0 to 100, which draw turns into a fraction.
 */
#include "ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

LoadingBar* LoadingBar::create() { return eng::create<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& name, float percent) {
    return create(name, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    return eng::create<LoadingBar>(name, type, percent);
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    return true;
}

bool LoadingBar::init(const std::string& name, TextureResType type, float percent) {
    if (!init()) return false;
    loadTexture(name, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    picture_.load(name, type == TextureResType::PLIST);
    adaptToRendererSize();
}

// -5 is stored as 0 and 130 as 100. Not-a-number needs its own test, because comparisons with it
// are false and clamp would hand it back unchanged.
void LoadingBar::setPercent(float percent) {
    // Not-a-number reads as empty rather than spreading into the drawing.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(RenderContext& context, const AffineTransform& transform) {
    // The area stays the full content rectangle; the fraction does the cutting, so 25 percent
    // passes 0.25. The last argument is true only for Direction::RIGHT.
    picture_.draw(context, transform, Rect{Vec2::ZERO, contentSize_}, getDisplayedOpacity(), getDisplayedColor(),
                  percent_ / 100, direction_ == Direction::RIGHT);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    picture_.copyFrom(bar->picture_);
    percent_ = bar->percent_;
    direction_ = bar->direction_;
}

}  // namespace eng::ui
