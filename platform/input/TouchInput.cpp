/*
 * Turns finger reports into touch events for the director's dispatcher. A map from finger id to
 * Touch is the shared state: began adds an entry, moves update it, and ended and cancelled take it
 * out through finish. A move, end or cancel for an id without an entry sends no event. A RefPtr
 * holds each Touch during its dispatch, since a listener may change the map meanwhile.
 */
#include "input/TouchInput.h"

#include <map>

#include "core/Ref.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "input/EventDispatcher.h"
#include "input/EventTouch.h"
#include "input/Touch.h"

namespace eng {
namespace {

std::map<int, RefPtr<Touch>>& activeTouches() {
    static std::map<int, RefPtr<Touch>> touches;
    return touches;
}

void dispatch(EventTouch::EventCode code, Touch* touch) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// Ends a finger's touch: it leaves the active set before listeners hear of it, so a listener
// that starts a new touch with the same id does not lose it.
void finish(int id, EventTouch::EventCode code, const Vec2* world) {
    auto it = activeTouches().find(id);
    if (it == activeTouches().end()) return;
    RefPtr<Touch> touch = it->second;
    activeTouches().erase(it);
    // A cancel brings no point, so the touch keeps its last location.
    if (world) touch->setTouchInfo(id, *world);
    dispatch(code, touch.get());
}

}  // namespace

void TouchInput::began(int id, Vec2 world) {
    // Does nothing when the id is free; otherwise listeners hear the old touch cancelled before
    // the new one begins.
    cancelled(id);
    RefPtr<Touch> touch(new Touch());
    touch->release();  // the RefPtr holds the only reference
    touch->setTouchInfo(id, world);
    activeTouches()[id] = touch;
    dispatch(EventTouch::EventCode::BEGAN, touch.get());
}

void TouchInput::moved(int id, Vec2 world) {
    auto it = activeTouches().find(id);
    if (it == activeTouches().end()) return;
    RefPtr<Touch> touch = it->second;
    touch->setTouchInfo(id, world);
    dispatch(EventTouch::EventCode::MOVED, touch.get());
}

void TouchInput::movedTogether(const std::vector<std::pair<int, Vec2>>& fingers) {
    // Keeps the touches alive until the event is over, as a listener may end one and so drop the
    // map's reference.
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (const auto& [id, world] : fingers) {
        auto it = activeTouches().find(id);
        if (it == activeTouches().end()) continue;
        it->second->setTouchInfo(id, world);
        held.push_back(it->second);
        touches.push_back(it->second.get());
    }
    if (touches.empty()) return;
    EventTouch event;
    event.setEventCode(EventTouch::EventCode::MOVED);
    event.setTouches(touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void TouchInput::ended(int id, Vec2 world) { finish(id, EventTouch::EventCode::ENDED, &world); }

void TouchInput::cancelled(int id) { finish(id, EventTouch::EventCode::CANCELLED, nullptr); }

// Looks up the first entry afresh each round, because listeners may change the map during a
// cancel.
void TouchInput::cancelAll() {
    while (!activeTouches().empty()) cancelled(activeTouches().begin()->first);
}

Vec2 TouchInput::frameToWorld(Vec2 pixels) {
    GLView* view = Director::getInstance()->getOpenGLView();
    // Without a view, pixels count as design points and only y is flipped.
    if (!view) {
        Size win = Director::getInstance()->getWinSize();
        return {pixels.x, win.height - pixels.y};
    }
    const Size frame = view->getFrameSize();
    const Size design = view->getDesignResolutionSize();
    const float scaleX = view->getScaleX(), scaleY = view->getScaleY();
    // The design area is centred in the frame: letterboxed when smaller, cropped when larger.
    const float originX = (frame.width - design.width * scaleX) / 2;
    // With a frame height of 1000, a design height of 400 and scale 2, the bar is (1000 - 800) / 2
    // = 100. Pixel y 300 then gives yDown 100 and a world y of 300.
    const float originY = (frame.height - design.height * scaleY) / 2;
    const float x = (pixels.x - originX) / scaleX;
    const float yDown = (pixels.y - originY) / scaleY;
    return {x, design.height - yDown};
}

Touch* TouchInput::getTouch(int id) {
    auto it = activeTouches().find(id);
    return it == activeTouches().end() ? nullptr : it->second.get();
}

size_t TouchInput::getActiveCount() { return activeTouches().size(); }

}  // namespace eng
