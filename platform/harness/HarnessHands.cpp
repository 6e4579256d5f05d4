#include <cmath>

#include "core/Log.h"
#include "harness/Harness.h"
#include "harness/detail/HarnessState.h"
#include "input/DeviceInput.h"
#include "input/TouchInput.h"
#include "scene/Node.h"

namespace eng::harness {

namespace {
constexpr int kFinger = 0;

Node* findForHands(const std::string& name, const char* gesture) {
    Node* node = find(name);
    if (!node) log("harness: nothing named \"%s\" to %s", name.c_str(), gesture);
    return node;
}
}  // namespace

void press(Vec2 point) {
    detail::State& s = detail::state();
    s.finger = point;
    s.fingerDown = true;
    TouchInput::began(kFinger, point);
}

void move(Vec2 point) {
    detail::state().finger = point;
    TouchInput::moved(kFinger, point);
}

void release() {
    detail::State& s = detail::state();
    s.fingerDown = false;
    TouchInput::ended(kFinger, s.finger);
}

void tap(Vec2 point) {
    press(point);
    frames(1);
    release();
}

bool tap(const std::string& name) {
    Node* node = findForHands(name, "tap");
    if (!node) return false;
    tap(centreOf(node));
    return true;
}

void dragPath(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    press(points.front());
    frames(1);
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 from = points[i - 1], to = points[i];
        int steps = std::max(1, static_cast<int>(std::floor(from.distance(to) / DRAG_STEP)));
        for (int step = 1; step <= steps; ++step) {
            move(from + (to - from) * (float(step) / float(steps)));
            frames(1);
        }
    }
    release();
}

bool drag(const std::string& name, Vec2 to) {
    Node* node = findForHands(name, "drag");
    if (!node) return false;
    dragPath({centreOf(node), to});
    return true;
}

bool hold(const std::string& name, double seconds) {
    Node* node = findForHands(name, "hold");
    if (!node) return false;
    press(centreOf(node));
    advance(seconds);
    release();
    return true;
}

void tilt(double x, double y, double z) { DeviceInput::acceleration(x, y, z); }

void back() { DeviceInput::backKey(); }

}  // namespace eng::harness
