/*
 * Picks llvmpipe's thread count through the environment, and starts the library, or starts it
 * again in the same process, through the harness.
 */
#include "Boot.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "director/Director.h"
#include "director/GLView.h"
#include "harness/Harness.h"

namespace host {

int useHostRenderThreads() {
    // An unknown core count comes back as 0 and becomes 1.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    // The last 0 keeps a value already set, which is why the count is read back.
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 0);
    return std::atoi(std::getenv("LP_NUM_THREADS"));
}

void bootLibrary(eng::Size frame) {
    eng::harness::setUp(frame);
    eng::harness::launchActivity(frame);
}

void relaunchInLiveProcess() {
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    eng::harness::launchActivity(view ? view->getFrameSize() : PHONE_FRAME);  // the same device
}

}  // namespace host
