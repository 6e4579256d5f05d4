#include "Boot.h"

#include "director/Director.h"
#include "director/GLView.h"
#include "harness/Harness.h"

namespace host {

void bootLibrary(eng::Size frame) {
    eng::harness::setUp(frame);
    eng::harness::launchActivity(frame);
}

void relaunchInLiveProcess() {
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    eng::harness::launchActivity(view ? view->getFrameSize() : PHONE_FRAME);  // the same device
}

}  // namespace host
