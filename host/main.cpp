// The desktop host: plays the Java activity's part.
//   host --play [--out DIR] [--no-pictures] [--frame WxH]  the play-through (--no-pictures: quicker,
//        nothing drawn; --frame: the device's screen in pixels, the phone's by default)
//   host --determinism [--out DIR]   its first legs played twice and compared
//   host --monkey EVENTS SEED [ROUTE|K/N]  random play on every built screen (or one, or a share)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Boot.h"
#include "Determinism.h"
#include "PlayThrough.h"
#include "monkey/Monkey.h"

namespace {
int usage() {
    std::fprintf(stderr,
                 "usage: host --play [--out DIR] [--no-pictures] [--frame WxH] | --determinism [--out DIR] | --monkey "
                 "EVENTS SEED [ROUTE|K/N]\n");
    return 2;
}

// "2048x1536": both sides whole pixels, neither zero nor past what a GL surface could be.
bool parseFrame(const char* text, eng::Size& frame) {
    unsigned width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text, "%ux%u%c", &width, &height, &rest) != 2) return false;
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    frame = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    host::useHostRenderThreads();
    std::string outDir = "out/play";
    eng::Size frame = host::PHONE_FRAME;
    bool play = false, determinism = false, pictures = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--play"))
            play = true;
        else if (!std::strcmp(argv[i], "--no-pictures"))
            pictures = false;
        else if (!std::strcmp(argv[i], "--determinism"))
            determinism = true;
        else if (!std::strcmp(argv[i], "--monkey") && i + 2 < argc)
            return host::monkey::runAll(i + 3 < argc ? argv[i + 3] : "", std::atol(argv[i + 1]),
                                        static_cast<unsigned>(std::strtoul(argv[i + 2], nullptr, 10)));
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            outDir = argv[++i];
        else if (!std::strcmp(argv[i], "--frame") && i + 1 < argc) {
            if (!parseFrame(argv[++i], frame)) {
                std::fprintf(stderr, "host: the frame \"%s\" is not WIDTHxHEIGHT in pixels\n", argv[i]);
                return 2;
            }
        }
        else
            return usage();
    }
    if (determinism) return host::checkDeterminism(outDir);
    if (!play) return usage();
    return host::playThrough(outDir, pictures, frame);
}
