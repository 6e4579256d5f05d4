// The skeletal runtime's two JSON files: the same text read as skeleton data and as a texture
// atlas, every armature's animations looked up by name.
#include "eng.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/detail/TextureAtlasData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    eng::RefPtr<eng::SkeletonData> skeleton(eng::SkeletonData::createFromJson(text, 1.0f, &error));
    eng::RefPtr<eng::TextureAtlasData> atlas(
        eng::TextureAtlasData::createFromJson(text, fuzz::scratchPath("fuzz_tex.json"), 0.5f, &error));
    if (skeleton) {
        for (const eng::ArmatureData& armature : skeleton->getArmatures()) {
            for (const eng::SkeletonAnimationData& animation : armature.animations)
                if (armature.getAnimation(animation.name) == nullptr) __builtin_trap();
        }
    }
    fuzz::endOfInput();
    return 0;
}
