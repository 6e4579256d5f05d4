/*
 * Turns gestures into touch input at design points and runs frames between their steps. Every
 * press and move first passes reachable(), which refuses a point off the screen and keeps a
 * description of it. The finger map in the shared state remembers where each pressed finger is, so
 * a release needs no point. Taps, drags and holds are built from press, move and release of finger
 * 0, and the named ones start at the node's centre.
 */
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Log.h"
#include "director/Director.h"
#include "director/Transition.h"
#include "harness/Harness.h"
#include "harness/detail/HarnessState.h"
#include "input/DeviceInput.h"
#include "input/TouchInput.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace eng::harness {

namespace {
constexpr int kFinger = 0;

// A missing name is only logged; it does not join refusedTouches, which is for points off the
// screen.
Node* findForHands(const std::string& name, const char* gesture) {
    Node* node = find(name);
    if (!node) log("harness: nothing named \"%s\" to %s", name.c_str(), gesture);
    return node;
}

// The far edges are excluded here, unlike in onScreen(), and a node without width or height holds
// no point.
bool holds(const Node* node, Vec2 point) {
    const Size& size = node->getContentSize();
    const Vec2 local = node->convertToNodeSpace(point);
    return size.width > 0 && size.height > 0 && local.x >= 0 && local.y >= 0 && local.x < size.width &&
           local.y < size.height;
}

// The last visible node in drawing order whose content holds the point: what a finger there
// would have meant to touch.
const Node* topNodeAt(const Node* node, Vec2 point) {
    // An invisible node takes its whole subtree out of the search.
    if (!node->isVisible()) return nullptr;
    const Node* top = holds(node, point) ? node : nullptr;
    // Children are searched even when the parent does not hold the point, since they may reach
    // beyond it. A later match replaces an earlier one.
    for (const Node* child : node->getChildren())
        if (const Node* under = topNodeAt(child, point)) top = under;
    return top;
}

// A node passed in is reported as it is. Without one, the search runs in the running scene, or in
// the incoming scene during a transition.
std::string describe(const char* gesture, Vec2 point, const Node* node) {
    if (!node) {
        Scene* running = Director::getInstance()->getRunningScene();
        if (auto* fade = dynamic_cast<TransitionScene*>(running)) running = fade->getInScene();
        node = running ? topNodeAt(running, point) : nullptr;
    }
    const Rect screen = screenRect();
    char text[512];
    // Longer text is cut to fit the buffer and stays terminated.
    std::snprintf(text, sizeof text, "no %s at (%.1f, %.1f), on %s%s%s: it lies off the %.1f x %.1f screen", gesture,
                  point.x, point.y, node ? "\"" : "", node ? node->getName().c_str() : "no node", node ? "\"" : "",
                  screen.size.width, screen.size.height);
    return text;
}

// A child's finger lands only on the screen: a point off it is refused, logged and kept, with
// the node that lies there (or the one named).
bool reachable(const char* gesture, Vec2 point, const Node* node = nullptr) {
    if (onScreen(point)) return true;
    std::string why = describe(gesture, point, node);
    log("harness: %s", why.c_str());
    detail::state().refusedTouches.push_back(std::move(why));
    return false;
}
}  // namespace

Rect screenRect() {
    const Director* director = Director::getInstance();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

bool onScreen(Vec2 point) {
    // Edges included: a node flush with the edge has its border pixels on the glass.
    const Rect screen = screenRect();
    return point.x >= screen.getMinX() && point.x <= screen.getMaxX() && point.y >= screen.getMinY() &&
           point.y <= screen.getMaxY();
}

std::vector<std::string> refusedTouches() { return detail::state().refusedTouches; }

std::vector<std::string> takeRefusedTouches() { return std::exchange(detail::state().refusedTouches, {}); }

bool press(int finger, Vec2 point) {
    if (!reachable("press", point)) return false;
    // Stored before the touch is delivered, so release() knows the place even if it is called from
    // a touch handler.
    detail::state().fingers[finger] = point;
    TouchInput::began(finger, point);
    return true;
}

bool move(int finger, Vec2 point) {
    if (!reachable("move", point)) return false;
    auto& fingers = detail::state().fingers;
    // Only a finger that is down has its place updated; a move never adds one to the map, though
    // it is still passed on.
    if (auto down = fingers.find(finger); down != fingers.end()) down->second = point;
    TouchInput::moved(finger, point);
    return true;
}

void release(int finger) {
    auto& fingers = detail::state().fingers;
    auto down = fingers.find(finger);
    if (down == fingers.end()) return;  // not down: nothing to lift
    // Copied out because erasing the entry invalidates the iterator.
    const Vec2 at = down->second;
    fingers.erase(down);
    TouchInput::ended(finger, at);
}

void cancel(int finger) {
    detail::state().fingers.erase(finger);
    TouchInput::cancelled(finger);
}

bool press(Vec2 point) { return press(kFinger, point); }
bool move(Vec2 point) { return move(kFinger, point); }
void release() { release(kFinger); }

bool tap(Vec2 point) {
    // Checked here as well as in press(), so that a refusal is described as a tap.
    if (!reachable("tap", point)) return false;
    press(point);
    frames(1);
    release();
    return true;
}

bool tap(const std::string& name) {
    Node* node = findForHands(name, "tap");
    if (!node || !reachable("tap", centreOf(node), node)) return false;
    tap(centreOf(node));
    return true;
}

bool dragPath(const std::vector<Vec2>& points) {
    if (points.empty()) return false;
    // All points are checked before the press, so a refused path leaves no finger down halfway.
    for (const Vec2& point : points)
        if (!reachable("drag", point)) return false;
    press(points.front());
    frames(1);
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 from = points[i - 1], to = points[i];
        // A distance of 100 gives floor(100 / 8) = 12 steps of about 8.3 points. A distance of 5
        // gives 0, raised to 1, so the finger still reaches the point.
        int steps = std::max(1, static_cast<int>(std::floor(from.distance(to) / DRAG_STEP)));
        for (int step = 1; step <= steps; ++step) {
            move(from + (to - from) * (float(step) / float(steps)));
            frames(1);
        }
    }
    release();
    return true;
}

bool drag(const std::string& name, Vec2 to) {
    Node* node = findForHands(name, "drag");
    if (!node || !reachable("drag", centreOf(node), node)) return false;
    return dragPath({centreOf(node), to});
}

bool hold(const std::string& name, double seconds) {
    Node* node = findForHands(name, "hold");
    if (!node || !reachable("hold", centreOf(node), node)) return false;
    press(centreOf(node));
    advance(seconds);
    // Lifts where the finger was pressed, even if the node has moved during the hold.
    release();
    return true;
}

void tilt(double x, double y, double z) { DeviceInput::acceleration(x, y, z); }

void back() { DeviceInput::backKey(); }

}  // namespace eng::harness
