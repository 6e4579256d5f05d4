// The desktop host: plays the Java activity's part. It boots the library at a phone-sized frame
// and pumps frames at the animation interval.
#include <cstdio>
#include <cstring>
#include <string>

#include "eng.h"

int main(int argc, char** argv) {
    std::string outDir = "out/play";
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) outDir = argv[++i];

    auto* director = eng::Director::getInstance();
    director->setOpenGLView(eng::GLView::createWithFrameSize("host", {1920, 1080}));
    director->runWithScene(eng::Scene::create());
    for (int frame = 0; frame < 10; ++frame) director->mainLoop();
    std::printf("host: %u frames, running scene %s\n", director->getTotalFrames(),
                director->getRunningScene() ? "present" : "missing");
    director->end();
    return director->getTotalFrames() == 10 ? 0 : 1;
}
