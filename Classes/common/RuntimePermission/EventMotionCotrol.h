#pragma once
// The GL view's multi-touch switch, kept by the Java part.

class EventMotionCotrol {
public:
    static void setMultTouch(bool on);
};
