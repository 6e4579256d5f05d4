// The library's native start entry: the Java part (here the host) calls it once the library is
// loaded, then drives the application object through the engine.
#include <memory>

#include "main.h"

#include "AppDelegate.h"
#include "eng.h"

namespace {
std::unique_ptr<AppDelegate> appDelegate;  // the process-wide owner
}

extern "C" __attribute__((visibility("default"))) void game_app_init(JNIEnv* env) {
    eng::androidLog(eng::LogPriority::Debug, "main", "game_app_init");
    // A relaunch in a live process: the statics, the game's progress among them, live on as
    // they do until the process ends; the old object goes first, so only one exists at a time.
    if (appDelegate) {
        // The first launch's scenes leave, with their actions and scheduled callbacks, before
        // what held on to them is let go, so nothing they do on leaving reaches the second launch.
        eng::Director::getInstance()->reset();
        appDelegate.reset();
        eng::resetForRelaunch();
    }
    appDelegate.reset(new AppDelegate());
}
