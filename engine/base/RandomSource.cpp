#include "engine/base/RandomSource.h"

#include <utility>

namespace engine {

RandomSource::RandomSource(std::uint32_t seed) : generator_(seed), seed_(seed) {}

std::uint32_t RandomSource::next() {
    return static_cast<std::uint32_t>(generator_());
}

int RandomSource::nextInt(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) -
                                                           static_cast<std::int64_t>(min)) +
                                1u;
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    // Drawing below a multiple of the range keeps every value equally likely; the standard
    // distributions would do the same but their exact sequences differ between libraries.
    const std::uint64_t limit = kDraws - kDraws % range;
    std::uint64_t draw = next();
    while (draw >= limit) {
        draw = next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % range));
}

void RandomSource::setSeed(std::uint32_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

} // namespace engine
