// The editor armature's JSON file: read, built into a node and played through every movement.
#include "eng.h"
#include "support/FuzzSupport.h"

// Text that does not parse ends at the null check, but data that does parse must also yield an
// armature, or the target traps. Each movement gets four updates of 0.3, 1.2 in all, before the
// next one is played.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::RefPtr<eng::EditorArmatureData> armatureData(eng::EditorArmatureData::createFromJson(text));
    if (armatureData) {
        eng::RefPtr<eng::EditorArmature> armature(eng::EditorArmature::create(armatureData.get()));
        if (!armature) __builtin_trap();
        for (const eng::EditorMovementData& movement : armatureData->getMovements()) {
            armature->getAnimation()->play(movement.name, 0.1f, 1);
            for (int frame = 0; frame < 4; ++frame) armature->update(0.3f);
        }
    }
    fuzz::endOfInput();
    return 0;
}
