/*
 * Boots the engine into a known state and steps it frame by frame. setUp() clears what an earlier
 * run left, then prepares the view, storage, clock, random seed and Java part. Scenes run through
 * the real director, and frames() runs its main loop, letting watchSceneChange() note a new scene
 * after each pass. advance(), runScene() and launchActivity() all go through frames().
 */
#include "harness/Harness.h"

#include <cmath>
#include <cstdlib>

#include "android/JniEnv.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "director/Application.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "director/Transition.h"
#include "harness/detail/HarnessState.h"
#include "harness/detail/JavaPartState.h"
#include "input/Device.h"
#include "input/EventDispatcher.h"
#include "input/TouchInput.h"
#include "net/detail/HostMap.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"
#include "storage/UserDefault.h"

// The library's native start entry, as the activity calls it once the library is loaded.
extern "C" void game_app_init(JNIEnv* env);

namespace eng::harness {

namespace detail {

State& state() {
    static State instance;
    return instance;
}

// Sees the scene left running at a frame's end. A fade into a scene is recorded once, as "Fade"
// with its duration; when that scene later runs by itself it equals lastArrived, so no second
// entry is added.
void watchSceneChange() {
    State& s = state();
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == s.lastRunning) return;
    s.lastRunning = running;
    if (!running) return;
    auto* fade = dynamic_cast<TransitionScene*>(running);
    Scene* arriving = fade ? fade->getInScene() : running;
    if (arriving == s.lastArrived) return;  // the end of the transition that brought it
    s.lastArrived = arriving;
    s.changes.push_back(
        {PlatformClock::now(), layerClassOf(arriving), fade ? fade->kind() : "", fade ? fade->getDuration() : 0.0f});
}

}  // namespace detail

void setUp(Size frameSize) {
    tearDown();
    freshLaunch();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->removeAllEventListeners();
    director->getEventDispatcher()->setEnabled(true);
    Device::setAccelerometerEnabled(false);
    GLView* view = GLView::createWithFrameSize("harness", frameSize);
    view->setDesignResolutionSize(frameSize.width, frameSize.height, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    FileUtils::getInstance()->setWritablePath("");  // a fresh temporary folder
    UserDefault::getInstance()->reload();
    LogCapture::clear();
    AudioEngine::getInstance()->reset();
    PlatformClock::reset();
    std::srand(RANDOM_SEED);
    // Cleared after the steps above, so that nothing noted during them counts as part of the new
    // run.
    detail::state() = {};
    detail::plugJavaPart();
}

void tearDown() {
    // Touches are cancelled first, before the director's reset takes away the scenes that may be
    // following them.
    TouchInput::cancelAll();
    Director::getInstance()->reset();
    detail::state() = {};
    net::clearOriginMap();
}

void runScene(Scene* scene) {
    if (!scene) return;
    Director* director = Director::getInstance();
    // A stack that already holds a scene calls for a replacement too, even when none is running
    // yet.
    if (director->getRunningScene() || !director->getSceneStack().empty())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    frames(1);
}

void runLayer(Layer* layer) {
    if (!layer) return;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    runScene(scene);
}

void launchActivity(Size frame) {
    // The entry comes first because the application object is fetched right after it and used
    // without a null check.
    game_app_init(nullptr);  // no JVM here: the entry is told so with a null environment
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    // The activity's surface exists before the launch handler runs; a relaunch brings a new one.
    Director::getInstance()->setOpenGLView(GLView::createWithFrameSize("activity", frame));
    app->applicationDidFinishLaunching();
    frames(1);
}

void sendToBackground() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void bringToForeground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void advance(double seconds) {
    if (seconds <= 0) return;
    double interval = Director::getInstance()->getAnimationInterval();
    // Rounds to whole frames: at an interval of 1/60 s, 1.0 gives 60, while 0.001 rounds to 0 and
    // is raised to 1.
    frames(std::max(1, static_cast<int>(std::lround(seconds / interval))));
}

void frames(int count) {
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        director->mainLoop();
        detail::watchSceneChange();
    }
}

double now() { return PlatformClock::now(); }

void routeServer(const std::string& origin, const std::string& base) { net::mapOrigin(origin, base); }

}  // namespace eng::harness
