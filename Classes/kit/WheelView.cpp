/*
 * Turns a ring of check boxes in three ways: by finger, by slowing down after the finger lets go,
 * and by a timed draw to a random item. The boxes are children of wheel_, so rotating that one
 * node carries them all while the view itself stays still. The draw and the slowing down both end
 * in stop(), which plays the sound and calls the owner; a new touch or draw cancels them through
 * stopRoteAnimal() without that call.
 */
#include "kit/WheelView.h"

#include <cmath>
#include <cstdlib>

#include "common/SoundPlayer.h"
#include "kit/KitMath.h"

namespace QTP {
namespace {
const std::string kDeaccelerateKey = "deaccelerateRoteing";
constexpr int kDrawActionTag = 3600;
}  // namespace

WheelView* WheelView::create() { return eng::create<WheelView>(); }

bool WheelView::init() {
    if (!Node::init()) return false;
    wheel_ = eng::Node::create();
    addChild(wheel_);
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return touchBegan(t); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event*) { touchMoved(t); };
    listener_->onTouchEnded = [this](eng::Touch* t, eng::Event*) { touchEnded(t); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

WheelView::~WheelView() {
    // The listener's callbacks hold a bare this and must not be reached once the view is gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void WheelView::addItems(const std::vector<CheckBox*>& boxes) {
    for (CheckBox* box : boxes) {
        if (!box) continue;
        wheel_->addChild(box);
        items_.push_back(box);
    }
    layout();
}

void WheelView::addItems(const std::vector<std::string>& normal, const std::vector<std::string>& selected) {
    std::vector<CheckBox*> boxes;
    // An item with no selected picture of its own uses its normal one for both states.
    for (size_t i = 0; i < normal.size(); ++i)
        boxes.push_back(CheckBox::create(normal[i], i < selected.size() ? selected[i] : normal[i]));
    addItems(boxes);
}

// Item i stands at its angle clockwise from the top of the wheel.
void WheelView::layout() {
    if (items_.empty()) return;
    // A spacing already set is kept; otherwise the items share the circle, 45 degrees each for
    // eight.
    if (itemSpace_ <= 0) itemSpace_ = 360.0f / static_cast<float>(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const float a = eng::degreesToRadians(itemAngle(i));
        // Sine for x and cosine for y make 0 the top and 90 degrees the right side. The rotation
        // by the same angle points each box outwards.
        items_[i]->setPosition(radius_ * std::sin(a), radius_ * std::cos(a));
        items_[i]->setRotation(itemAngle(i));
    }
}

int WheelView::randIndex() {
    if (items_.empty()) return -1;
    return std::rand() % static_cast<int>(items_.size());
}

void WheelView::randRote() {
    const int index = randIndex();
    if (index < 0) return;
    // A draw or slowing still running would add its own turn and spoil the target worked out
    // below.
    stopRoteAnimal();
    const float wheel = std::fmod(wheel_->getRotation(), 360.0f);
    // Takes off the item's present angle, so that it ends at DRAW_TURNS, which is the top if that
    // is a whole number of turns. An item at 90 on a wheel at 30 turns by DRAW_TURNS - 120: the
    // wheel ends at DRAW_TURNS - 90, and the item's 90 makes up the rest.
    const float turn = DRAW_TURNS - std::fmod(itemAngle(static_cast<size_t>(index)) + wheel, 360.0f);
    // Held by the action's callback, so the view lives until the draw has ended or been cancelled.
    eng::RefPtr<WheelView> self(this);
    auto* draw = eng::Sequence::create(eng::EaseExponentialInOut::create(eng::RotateBy::create(DRAW_SECONDS, turn)),
                                       eng::CallFunc::create([self] { self->stop(); }));
    draw->setTag(kDrawActionTag);
    wheel_->runAction(draw);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(RUN_SOUND);
}

void WheelView::click(CheckBox* box, int type) {
    // At most one box is selected: every box but the given one goes back to normal.
    for (CheckBox* item : items_) item->setCheckType(item == box ? type : CheckBox::kNormal);
}

void WheelView::changeTex() {
    for (CheckBox* item : items_) item->changeState();
    SingleInstance<SoundPlayer>::getInstance()->playEffect(RUN_SOUND);
}

void WheelView::stopRoteAnimal() {
    wheel_->stopActionByTag(kDrawActionTag);
    unschedule(kDeaccelerateKey);
}

void WheelView::stop() {
    unschedule(kDeaccelerateKey);
    speed_ = 0;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(STOP_SOUND);
    // Comes last, when the speed is cleared and the slowing unscheduled, so the owner may start a
    // new turn from here.
    if (stopCallback_) stopCallback_(this);
}

void WheelView::startDeaccelerate() {
    schedule([this](float dt) { deaccelerateRoteing(dt); }, kDeaccelerateKey);
}

void WheelView::deaccelerateRoteing(float) {
    // speed_ is in degrees per call, not per second; the elapsed time is not used.
    const float next = wheel_->getRotation() + speed_;
    // A step that would leave the range from minRote_ to maxRote_ is not taken: the wheel stops
    // where it is.
    if (std::fabs(speed_) <= STOP_SPEED || next > maxRote_ || next < minRote_) {
        stop();
        return;
    }
    wheel_->setRotation(next);
    speed_ *= FRICTION;
}

bool WheelView::touchBegan(eng::Touch* touch) {
    // Touches count up to 50 points beyond the circle the items' positions lie on.
    const float reach = radius_ + 50;
    if (convertToNodeSpace(touch->getLocation()).length() > reach) return false;
    stopRoteAnimal();
    speed_ = 0;
    return true;
}

void WheelView::touchMoved(eng::Touch* touch) {
    // Touch locations are in world space, so the centre is taken there too.
    const eng::Vec2 centre = convertToWorldSpace(eng::Vec2::ZERO);
    // Clockwise on screen is a positive turn.
    const float step =
        -eng::radiansToDegrees(kit::signedAngle(touch->getPreviousLocation() - centre, touch->getLocation() - centre));
    wheel_->setRotation(wheel_->getRotation() + step);
    // The last step before release becomes the starting speed of the slowing down.
    speed_ = step;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(RUN_SOUND);
}

void WheelView::touchEnded(eng::Touch*) {
    // touchBegan() cleared the speed, so a touch without a move just halts the wheel, and stop()
    // is not called.
    if (speed_ != 0) startDeaccelerate();
}

}  // namespace QTP
