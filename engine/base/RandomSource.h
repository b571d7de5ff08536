#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one shared random generator. The sequence for a given seed is fixed (the
// Mersenne Twister is specified to the bit), so headless runs repeat exactly.
class RandomSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit RandomSource(std::uint32_t seed = kDefaultSeed);

    std::uint32_t next();
    // Uniform over [min, max], both included; min > max swaps them.
    int nextInt(int min, int max);

    void setSeed(std::uint32_t seed);
    std::uint32_t getSeed() const { return seed_; }

private:
    std::mt19937 generator_;
    std::uint32_t seed_;
};

} // namespace engine
