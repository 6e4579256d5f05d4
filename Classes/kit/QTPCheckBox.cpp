/*
 * Keeps two picture paths and a state, and shows the picture that belongs to the state. The
 * setters store their value first and then go through show(), so the sprite follows a new path or
 * state at once.
 */
#include "kit/QTPCheckBox.h"

namespace QTP {

CheckBox* CheckBox::create(const std::string& normal, const std::string& selected) {
    return eng::create<CheckBox>(normal, selected);
}

bool CheckBox::init(const std::string& normal, const std::string& selected) {
    if (!initWithFile(normal)) return false;
    normal_ = normal;
    selected_ = selected;
    return true;
}

void CheckBox::loadTexture(const std::string& normal, const std::string& selected) {
    normal_ = normal;
    selected_ = selected;
    show();
}

void CheckBox::setNomalTex(const std::string& path) {
    normal_ = path;
    show();
}

void CheckBox::setSelectTex(const std::string& path) {
    selected_ = path;
    show();
}

void CheckBox::setCheckType(int type) {
    // Every value other than kSelected is stored as kNormal, so type_ holds one of the two states
    // changeState() flips between.
    type_ = type == kSelected ? kSelected : kNormal;
    show();
}

void CheckBox::show() {
    const std::string& path = type_ == kSelected ? selected_ : normal_;
    // With an empty path the picture already on show stays.
    if (!path.empty()) setTexture(path);
}

bool CheckBox::isTouchTex(eng::Touch* touch) {
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!eng::Rect{eng::Vec2::ZERO, getContentSize()}.containsPoint(local)) return false;
    return !polygon_ || polygon_->containsPoint(local);
}

}  // namespace QTP
