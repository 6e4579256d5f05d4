#pragma once
// The test harness: a child's hands and eyes on the stand-in. Tests and the host boot a screen
// or the whole library, advance time in frames, touch, tilt and press back, then look at the
// running scene, the sounds, the log and the files written.
//
//   harness::setUp({1136, 640});
//   harness::runLayer(HomeLayer::create());
//   harness::advance(1.0);
//   harness::tap("btn_next");
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "harness/JavaPart.h"

namespace eng {
class Layer;
class Node;
class Scene;
}  // namespace eng

namespace eng::harness {

// --- booting
// A fresh start: no scenes, actions or listeners; every fresh-launch reset run (caches, search
// paths, the game's own state); a GL view of that frame (its design resolution the same until the
// game sets its own); an empty temporary writable folder; logs and the sound record cleared; the
// platform clock at 0; the random seed fixed; the stand-in Java part plugged in afresh (JavaPart.h).
void setUp(Size frameSize = {960, 640});
void tearDown();  // leaves every scene; safe to call twice
constexpr unsigned RANDOM_SEED = 1;

void runScene(Scene* scene);  // runs it (replacing what runs), then one frame: it is on screen
void runLayer(Layer* layer);  // the layer alone in a new scene
// The library started as the Java activity starts it, at the first launch of a process or at a
// relaunch in a live one: the native start entry, the GL context, the activity's GL surface of
// that frame, the launch handler, then one frame.
void launchActivity(Size frame);

// --- the activity: its trips to the background and back, through the application object's own
// entries, as the Java part makes them (a full-screen ad takes the same trip, JavaPart.h); nothing
// happens without an application object
void sendToBackground();
void bringToForeground();

// --- time: whole frames of the animation interval (1/60 s)
void advance(double seconds);  // the nearest number of frames; at least one for any positive time
void frames(int count);
double now();  // the platform clock

// --- network
// What the stand-in HTTP client would send to this origin ("scheme://host[:port]") goes to the base
// instead (an origin, with a path prefix if wanted), so that a test's loopback server answers for a
// server of the game. tearDown forgets every route.
void routeServer(const std::string& origin, const std::string& base);

// --- hands, in design points (y up). One finger unless an id says otherwise; a touch lasts at least
// one frame. A child touches only the screen: a tap, press, move, drag or hold at a point off it
// is refused (false, nothing delivered) with a log line naming the node there and the point, and
// kept in refusedTouches().
bool tap(const std::string& name);  // false, with a log line, when no node has the name
bool tap(Vec2 point);               // press, one frame, release
bool press(Vec2 point);
bool move(Vec2 point);
void release();  // where the finger is
// More fingers at once, by finger id (the calls above are finger 0); a finger is down from its
// press to its release, and lifting one that is not down does nothing.
bool press(int finger, Vec2 point);
bool move(int finger, Vec2 point);
void release(int finger);
void cancel(int finger = 0);                  // the system takes the touch away: a cancel where the finger is, no lift
bool drag(const std::string& name, Vec2 to);  // from the node's centre
// Moves of DRAG_STEP points or more, one a frame; refused whole when any point is off the screen.
bool dragPath(const std::vector<Vec2>& points);
bool hold(const std::string& name, double seconds);
void tilt(double x, double y = 0, double z = 0);  // one accelerometer reading
void back();                                      // the Android back key, pressed and released
constexpr float DRAG_STEP = 8;                    // more than the 4 points under which moves count as still

// The screen in design points (the visible area), and whether a point lies on it, edges included.
Rect screenRect();
bool onScreen(Vec2 point);
// Every touch refused since setUp for lying off the screen, described; the take also forgets them.
std::vector<std::string> refusedTouches();
std::vector<std::string> takeRefusedTouches();

// --- eyes
// The first node of that name, pre-order, in the running scene (in the incoming scene while a
// transition runs); null when none.
Node* find(const std::string& name);
Vec2 centreOf(const Node* node);  // the middle of its content, in world points
// The class of the running scene's first layer, as written in code ("HomeLayer"); the incoming
// scene's while a transition runs; "" without a scene or layer.
std::string layerClass();
std::string layerClassOf(const Scene* scene);
std::vector<std::string> sceneStack();  // the layer class of every scene on the stack, bottom first

struct TransitionInfo {
    std::string kind;  // "Fade", "PageTurn"
    float duration = 0;
    Color3B color;  // the colour a fade passes through
    float progress = 0;
};
std::optional<TransitionInfo> transition();  // the one in flight

struct SceneChange {
    double time;             // the platform clock when the new scene took over
    std::string layerClass;  // of the scene arriving
    std::string transition;  // its kind, or "" for a cut
    float duration = 0;
};
const std::vector<SceneChange>& sceneChanges();  // every change since setUp, in order

size_t soundMark();                                 // a place in the sound record
std::vector<std::string> soundsSince(size_t mark);  // effects and one-shots, in order
std::vector<std::string> musicSince(size_t mark);

std::vector<std::string> logLines();   // the text of every captured line since setUp
bool logged(const std::string& text);  // a captured line holds the text

std::string writablePath();
std::vector<std::string> filesWritten();  // relative to the writable folder, sorted

bool screenshot(const std::string& pngPath);  // the screen at the design resolution

}  // namespace eng::harness
