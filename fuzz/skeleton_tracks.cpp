// The track-based skeleton node's JSON file: read, then every animation set, queued and played.
#include "eng.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::RefPtr<eng::SkeletonTrackNode> node(eng::SkeletonTrackNode::createWithJson(text));
    if (node) {
        for (const std::string& name : node->getAnimationNames()) {
            node->setAnimation(0, name, false);
            node->addAnimation(0, name, true, 0);
            node->addAnimation(1, name, false, 0.1f);
        }
        for (int frame = 0; frame < 8; ++frame) node->update(0.25f);
    }
    fuzz::endOfInput();
    return 0;
}
