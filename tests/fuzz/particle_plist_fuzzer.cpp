// Particle files are assets an unpacked archive may have had replaced.
#include "engine/particles/ParticleConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto config =
        engine::parseParticlePlist(std::string(reinterpret_cast<const char*>(data), size), error);
    if (config &&
        (config->maxParticles < 0 || config->maxParticles > engine::kMaxParticlesPerEmitter)) {
        __builtin_trap(); // the emitter reserves this many
    }
    return 0;
}
