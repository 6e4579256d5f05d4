/*
 * Plays touch gestures, the back key and tilting into the engine's input. The finger calls keep
 * the harness's shared map of fingers that are down in step with what they send to TouchInput.
 * Taps, holds and drags are built on them with finger 0, and run frames or time between press and
 * release. A gesture by name acts on the node's centre, or logs and answers false when there is no
 * such node.
 */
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

void press(int finger, Vec2 point) {
    detail::state().fingers[finger] = point;
    TouchInput::began(finger, point);
}

void move(int finger, Vec2 point) {
    auto& fingers = detail::state().fingers;
    // A move does not add a finger that is not down, though it is still sent on, so a release
    // after it alone lifts nothing.
    if (auto down = fingers.find(finger); down != fingers.end()) down->second = point;
    TouchInput::moved(finger, point);
}

void release(int finger) {
    auto& fingers = detail::state().fingers;
    auto down = fingers.find(finger);
    if (down == fingers.end()) return;  // not down: nothing to lift
    // Copied before the erase, which leaves the iterator dangling.
    const Vec2 at = down->second;
    fingers.erase(down);
    TouchInput::ended(finger, at);
}

void cancel(int finger) {
    detail::state().fingers.erase(finger);
    TouchInput::cancelled(finger);
}

void press(Vec2 point) { press(kFinger, point); }
void move(Vec2 point) { move(kFinger, point); }
void release() { release(kFinger); }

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
        // A segment 3.5 times DRAG_STEP long gets 3 moves, to 1/3, 2/3 and the whole of it. One
        // shorter than DRAG_STEP still gets one move, so the finger reaches each point of the
        // path.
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
