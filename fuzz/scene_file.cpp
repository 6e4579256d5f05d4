// Scene files: the node tree and the timeline of one file, then the timeline run on the tree.
#include "eng.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string file = fuzz::putFile("fuzz.csb", data, size);
    eng::RefPtr<eng::Node> tree(eng::studio::SceneReader::createNode(file));
    eng::RefPtr<eng::studio::Timeline> timeline(eng::studio::SceneReader::createTimeline(file));
    if (tree && timeline) {
        timeline->startWithTarget(tree.get());
        for (const auto& animation : timeline->getAnimationInfos()) {
            timeline->play(animation.name, true);
            for (int frame = 0; frame < 8; ++frame) timeline->step(0.1f);
        }
        timeline->gotoFrameAndPause(timeline->getDuration());
    }
    fuzz::endOfInput();
    return 0;
}
