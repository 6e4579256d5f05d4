#pragma once
// Where fingers enter the engine: the host and the test harness feed touches here.
// World points are design coordinates with y up; frame points are the device's pixels with y down.
#include <utility>
#include <vector>

#include "core/Math.h"

namespace eng {

class Touch;

class TouchInput {
public:
    // A second began for a finger that is still down cancels the first touch.
    static void began(int id, Vec2 world);
    // Moves and ends of a finger that is not down are ignored.
    static void moved(int id, Vec2 world);
    // Fingers that moved in one report of the device arrive as one event, as a pinch does;
    // fingers that are not down are left out.
    static void movedTogether(const std::vector<std::pair<int, Vec2>>& fingers);
    static void ended(int id, Vec2 world);
    static void cancelled(int id);
    static void cancelAll();

    static void beganInFrame(int id, Vec2 pixels) { began(id, frameToWorld(pixels)); }
    static void movedInFrame(int id, Vec2 pixels) { moved(id, frameToWorld(pixels)); }
    static void endedInFrame(int id, Vec2 pixels) { ended(id, frameToWorld(pixels)); }

    // Through the director's GL view: its scale and the design area's place in the frame.
    static Vec2 frameToWorld(Vec2 pixels);

    static Touch* getTouch(int id);  // the finger's touch while it is down, else null
    static size_t getActiveCount();
};

}  // namespace eng
