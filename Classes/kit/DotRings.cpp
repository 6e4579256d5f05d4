/*
 * Sends out a ring of short-lived sprites whenever the collected time passes the interval, on a
 * circle or an ellipse around the node's middle. run schedules updateTime, which calls crateFunc;
 * calling run again only changes the interval. Each dot fades, moves and removes itself through
 * its own actions, so no list of dots is kept, and dots already out finish after stop.
 */
#include "kit/DotRings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const std::string kUpdateKey = "updateTime";
constexpr float kDegrees = static_cast<float>(M_PI) / 180;

eng::Vec2 turned(eng::Vec2 v, float degrees) {
    // Counter-clockwise, as angles on a circle are counted.
    const float a = degrees * kDegrees, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

bool DotRings::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void DotRings::run(float interval) {
    interval_ = interval;
    if (!isScheduled(kUpdateKey)) schedule([this](float dt) { updateTime(dt); }, kUpdateKey);
}

void DotRings::stop() {
    stopAllActions();
    unschedule(kUpdateKey);
}

void DotRings::updateTime(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= interval_) return;
    // Set to zero rather than reduced by the interval, so one long frame yields one ring and not a
    // burst.
    elapsed_ = 0;
    crateFunc();
}

// An interval of 0.6 gives 0.3 s, 0.1 gives 0.2 s and 2 gives 0.5 s.
float DotRings::dotLifetime() const { return std::clamp(interval_ / 2, 0.2f, 0.5f); }

void DotRings::crateFunc() {
    int made = 0;
    for (int i = 0; i < DOTS; ++i) {
        eng::Sprite* dot = eng::Sprite::create(path_);
        if (!dot) continue;
        // Counts only dots that were created: the first sits at 36 degrees, the tenth at 360.
        const float degrees = 36.0f * static_cast<float>(++made);
        dot->setRotation(static_cast<float>(std::rand() % 360));
        dot->setScale(0.5f + 0.1f * static_cast<float>(std::rand() % 5));
        addChild(dot);
        if (ellipse_)
            placeOnEllipse(dot, degrees, dotLifetime());
        else
            placeOnCircle(dot, degrees, dotLifetime());
    }
}

void DotRings::placeOnCircle(eng::Sprite* dot, float degrees, float life) {
    const eng::Size size = getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    // The half height added here goes out again with the centre, leaving a vertical offset of 140
    // to 159 before the turn.
    const float reach = radius_ - 10 + static_cast<float>(std::rand() % 20) + size.height / 2;
    dot->setPosition(centre + turned(eng::Vec2{0, reach} - centre, degrees));  // turned about the centre
    // The drift is turned by the dot's own angle, so that it points outward.
    dot->runAction(
        eng::Sequence::create(eng::MoveBy::create(life, turned({0, 25}, degrees)), eng::RemoveSelf::create()));
    dot->runAction(eng::FadeTo::create(life, 0));
}

void DotRings::placeOnEllipse(eng::Sprite* dot, float degrees, float life) {
    const eng::Size size = getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    const float t = std::tan(degrees * kDegrees);
    // Where the ray at this angle meets the ellipse. At 36 degrees t is 0.727, which gives x about
    // 76 and y about 55.
    float x = ELLIPSE_X * ELLIPSE_Y / std::sqrt(ELLIPSE_Y * ELLIPSE_Y + ELLIPSE_X * ELLIPSE_X * t * t);
    // The root yields only a positive x, so the left half needs the sign; y follows through t.
    // Steps of 36 degrees never land on 90 or 270, where the tangent has no bound.
    if (degrees > 90 && degrees <= 270) x = -x;
    float y = x * t;
    x += static_cast<float>(std::rand() % 14 - 7);
    y += static_cast<float>(std::rand() % 14 - 7);
    const eng::Vec2 offset{x, y};
    dot->setPosition(centre + offset);
    dot->runAction(eng::FadeTo::create(life, 0));
    dot->runAction(eng::Sequence::create(eng::MoveBy::create(life, offset * 0.2f), eng::RemoveSelf::create()));
}
