// Particle plists: a particle system made from the file, then a second of its life in frames.
#include "eng.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string file = fuzz::putFile("fuzz.plist", data, size);
    eng::RefPtr<eng::ParticleSystemQuad> particles(eng::ParticleSystemQuad::create(file));
    if (particles) {
        for (int frame = 0; frame < 60; ++frame) particles->update(1.0f / 60);
        (void)particles->getParticleCount();
    }
    fuzz::endOfInput();
    return 0;
}
