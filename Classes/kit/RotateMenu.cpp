/*
 * Places items on a circle seen from the side, using the cosine of each item's angle as its
 * nearness to the viewer. A drag adds to angle_ and updatePosition() places the items directly; on
 * release rectify() rounds angle_ to a whole step and updatePositionWithAnimation() glides them
 * there. When the glide time is over, actionEndCallBack() marks the front item as selected_, which
 * is the item a later tap activates.
 */
#include "kit/RotateMenu.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTwoPi = 2 * static_cast<float>(M_PI);
const std::string kActionEndKey = "actionEndCallBack";
}  // namespace

RotateMenu* RotateMenu::create() { return eng::create<RotateMenu>(); }

bool RotateMenu::init() {
    if (!Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize({window.width / 3 * 2, window.height / 3 * 2});
    setAnchorPoint({0.5f, 0.5f});
    // Makes setPosition() place the menu's middle, in line with the anchor set above.
    setIgnoreAnchorPointForPosition(false);
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

RotateMenu::~RotateMenu() {
    if (!listener_) return;
    // The listener's callbacks hold a bare this, so it must leave the dispatcher before the menu
    // is gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void RotateMenu::addMenuItem(eng::MenuItem* item) {
    if (!item) return;
    const eng::Size size = getContentSize();
    item->setPosition(size.width / 2, size.height / 2);
    addChild(item);
    items_.emplace_back(item);
    // The items share the circle evenly: the fourth one narrows the step to a quarter turn. Since
    // every item's angle depends on the step, all are placed anew, with the first one in front.
    unitAngle_ = kTwoPi / static_cast<float>(items_.size());
    reset();
    updatePositionWithAnimation();
}

eng::Vec2 RotateMenu::placeAt(float a) const {
    const eng::Size size = getContentSize();
    // Angle 0 is the middle and the sine swings a third of the width to either side: at width 600
    // a quarter turn stands at x 500. The height stays the same, as the circle is seen edge-on.
    return {size.width / 2 + size.width / 3 * std::sin(a), size.height / 2};
}

int RotateMenu::zOrderAt(float a) const {
    const float h = getContentSize().height;
    // The values are negative, and the front is the largest: at height 900 the front gets -350 and
    // the back -550, so nearer items are drawn over farther ones.
    return static_cast<int>(-(h / 2 - h / 9 * std::cos(a)));
}

void RotateMenu::updatePosition() {
    for (size_t i = 0; i < items_.size(); ++i) {
        const float a = itemAngle(i);
        eng::MenuItem* item = items_[i].get();
        item->setPosition(placeAt(a));
        reorderChild(item, zOrderAt(a));
        // From 255 in front down to 129 at the back, so during a drag the back items stay visible;
        // the animated placing fades them further.
        item->setOpacity(static_cast<uint8_t>(192 + 63 * std::cos(a)));
        item->setScale(0.75f + 0.25f * std::cos(a));
    }
}

void RotateMenu::updatePositionWithAnimation() {
    // Moves left from an earlier call would pull the items towards their old places while the new
    // ones run.
    for (const auto& item : items_) item->stopAllActions();
    for (size_t i = 0; i < items_.size(); ++i) {
        const float a = itemAngle(i);
        eng::MenuItem* item = items_[i].get();
        // Near the back the fade target would go below 0: it stops at transparent.
        const float fade = std::max(0.0f, 122 + 133 * std::cos(a));
        item->runAction(eng::MoveTo::create(duration_, placeAt(a)));
        item->runAction(eng::FadeTo::create(duration_, static_cast<uint8_t>(fade)));
        item->runAction(eng::ScaleTo::create(duration_, 0.75f + 0.25f * std::cos(a)));
        reorderChild(item, zOrderAt(a));
    }
    // Waits as long as the moves last, so the front item is marked only once it has arrived.
    scheduleOnce([this](float dt) { actionEndCallBack(dt); }, duration_, kActionEndKey);
}

void RotateMenu::actionEndCallBack(float) {
    selected_.reset(getCurrentItem());
    if (selected_) selected_->selected();
}

eng::MenuItem* RotateMenu::getCurrentItem() const {
    if (items_.empty() || unitAngle_ <= 0) return nullptr;
    // Solves angle_ + index * unitAngle_ = a full turn, the front. With four items and angle_ at a
    // quarter turn this gives 3. The small addition keeps a quotient just under a whole number
    // from being cut to the item before.
    const auto index = static_cast<long>((kTwoPi - angle_) / unitAngle_ + 0.1f * unitAngle_);
    const long count = static_cast<long>(items_.size());
    // At angle_ 0 the index equals the count and wraps to 0; the second remainder brings a
    // negative index back into the list.
    return items_[static_cast<size_t>(((index % count) + count) % count)].get();
}

float RotateMenu::disToAngle(float distance) const {
    // Dragging across half the menu's width turns it by one step.
    const float w = getContentSize().width;
    return w > 0 ? distance / (w * 0.5f) * unitAngle_ : 0;
}

void RotateMenu::rectify(bool forward) {
    if (unitAngle_ <= 0) return;
    float a = angle_;
    while (a < 0) a += kTwoPi;
    while (a > kTwoPi) a -= kTwoPi;
    // Together with the cut to a whole step below, this moves on once a third of a step is passed
    // in the drag's direction. With steps of 90 degrees, a forward drag from 90 to 125 gives 185
    // and snaps to 180; a backward one from 90 to 55 gives 85 and snaps to 0. The wrapping above
    // makes the cut round down, as a is not negative.
    a += forward ? unitAngle_ * 2 / 3 : unitAngle_ / 3;
    angle_ = static_cast<float>(static_cast<int>(a / unitAngle_)) * unitAngle_;
}

bool RotateMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!enabled_) return false;
    for (const auto& item : items_) item->stopAllActions();
    if (selected_) selected_->unselected();
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    return eng::Rect{eng::Vec2::ZERO, getContentSize()}.containsPoint(local);
}

void RotateMenu::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (items_.empty()) return;
    angle_ += disToAngle(touch->getDelta().x);
    updatePosition();
}

void RotateMenu::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (items_.empty()) return;
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    rectify(dx > 0);
    // Less than a sixth of a step is less than a twelfth of the width: under 50 points at width
    // 600.
    if (disToAngle(std::fabs(dx)) < unitAngle_ * TAP_SHARE && selected_) {
        // A reference of its own keeps the item alive through activate(), even if the callback
        // changes selected_.
        eng::RefPtr<eng::MenuItem> item = selected_;
        item->activate();
    }
    updatePositionWithAnimation();
}
