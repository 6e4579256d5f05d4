// The desktop host: plays the Java activity's part. `host --play [--out DIR]` runs the play-through.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PlayThrough.h"

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "4", 0);  // llvmpipe's rendering threads, unless the caller chose
    std::string outDir = "out/play";
    bool play = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--play"))
            play = true;
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            outDir = argv[++i];
        else {
            std::fprintf(stderr, "usage: host --play [--out DIR]\n");
            return 2;
        }
    }
    if (!play) {
        std::fprintf(stderr, "usage: host --play [--out DIR]\n");
        return 2;
    }
    return host::playThrough(outDir);
}
