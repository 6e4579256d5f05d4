/*
 * Draws a two-state toggle from up to five pictures laid over the same rectangle: a background
 * picked by state, then a cross on top while the box is selected. The load methods fill the
 * pictures and skip empty names, so the missing ones are made up for at drawing time. A release on
 * the box flips the selection and tells the callback. Drawing reads the flags afresh each time, so
 * a state change needs no rebuilding.
 */
#include "ui/CheckBox.h"

namespace eng::ui {

CheckBox* CheckBox::create() { return eng::create<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType type) {
    // The pressed background and both disabled pictures get empty names, which the loaders skip,
    // so draw falls back to the plain background and cross in those states.
    return eng::create<CheckBox>(backGround, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    return eng::create<CheckBox>(backGround, backGroundSelected, cross, backGroundDisabled, crossDisabled, type);
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    // Set before any picture loads: the longer init runs this one first, and its loading then
    // calls adaptToRendererSize.
    ignoreSize_ = true;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                    const std::string& backGroundDisabled, const std::string& crossDisabled, TextureResType type) {
    if (!init()) return false;
    loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, crossDisabled, type);
    return true;
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    loadTextureBackGround(backGround, type);
    loadTextureBackGroundSelected(backGroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backGroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    backGround_.load(name, type == TextureResType::PLIST);
    // Of the five pictures only this one sets off the size adaptation; the others are drawn into
    // the area that results.
    adaptToRendererSize();
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
    if (!name.empty()) backGroundSelected_.load(name, type == TextureResType::PLIST);
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) {
    if (!name.empty()) cross_.load(name, type == TextureResType::PLIST);
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
    if (!name.empty()) backGroundDisabled_.load(name, type == TextureResType::PLIST);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
    if (!name.empty()) crossDisabled_.load(name, type == TextureResType::PLIST);
}

void CheckBox::releaseUpEvent() {
    // Keeps the box alive to the end of the method, since handlers run from here may drop the last
    // other reference while members are still being used.
    RefPtr<CheckBox> self(this);
    Widget::releaseUpEvent();
    // Flipped before the callback runs, so a handler that asks the box sees the new state: false
    // becomes true and is reported as SELECTED.
    selected_ = !selected_;
    // Calls a local copy, so a handler that replaces selectCallback_ does not destroy the function
    // while it runs.
    if (auto callback = selectCallback_) callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
}

void CheckBox::draw(RenderContext& context, const AffineTransform& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B color = getDisplayedColor();
    const Rect area{Vec2::ZERO, contentSize_};
    const bool disabled = !bright_;
    const bool pressed = brightStyle_ == BrightStyle::HIGHLIGHT;
    const WidgetPicture* back = &backGround_;
    // Disabled is tried before pressed, and a state whose picture is not loaded falls through to
    // the next test and at last to the plain background.
    if (disabled && backGroundDisabled_.isLoaded())
        back = &backGroundDisabled_;
    else if (pressed && backGroundSelected_.isLoaded())
        back = &backGroundSelected_;
    back->draw(context, transform, area, opacity, color);
    if (!selected_) return;
    // Pressing does not change the cross; only the disabled state has a variant, used when it is
    // loaded.
    const WidgetPicture& cross = disabled && crossDisabled_.isLoaded() ? crossDisabled_ : cross_;
    cross.draw(context, transform, area, opacity, color);
}

Widget* CheckBox::createCloneInstance() const { return CheckBox::create(); }

void CheckBox::copySpecialProperties(const Widget* model) {
    // A model of another type gives null here and nothing is copied.
    auto* box = dynamic_cast<const CheckBox*>(model);
    if (!box) return;
    backGround_.copyFrom(box->backGround_);
    backGroundSelected_.copyFrom(box->backGroundSelected_);
    cross_.copyFrom(box->cross_);
    backGroundDisabled_.copyFrom(box->backGroundDisabled_);
    crossDisabled_.copyFrom(box->crossDisabled_);
    selected_ = box->selected_;
    zoomScale_ = box->zoomScale_;
    selectCallback_ = box->selectCallback_;
}

}  // namespace eng::ui
