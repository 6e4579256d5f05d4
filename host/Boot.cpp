#include "Boot.h"

#include "director/Application.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "harness/Harness.h"
#include "main.h"

namespace host {

void bootLibrary(eng::Size frame) {
    eng::harness::setUp(frame);
    eng::harness::bootApplication([frame] {
        game_app_init(nullptr);  // no JVM here: the entry is told so with a null environment
        eng::Application* app = eng::Application::getInstance();
        app->initGLContextAttrs();
        // The activity's GL surface exists before the launch handler runs.
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithFrameSize("host", frame));
        app->applicationDidFinishLaunching();
    });
}

void relaunchInLiveProcess() {
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const eng::Size frame = view ? view->getFrameSize() : PHONE_FRAME;
    eng::harness::bootApplication([frame] {
        game_app_init(nullptr);
        eng::Application* app = eng::Application::getInstance();
        app->initGLContextAttrs();
        // The new activity brings a new GL surface of the same device.
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithFrameSize("host", frame));
        app->applicationDidFinishLaunching();
    });
}

}  // namespace host
