#pragma once

#include <algorithm>
#include <array>

// The eleven levels the catalogue gives in full, level 1 among them. They were designed by
// others and stay as they are: the designed levels are measured against them.
namespace leveltools {

inline constexpr std::array<int, 11> givenLevels = {1, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150};

inline bool isGivenLevel(int level) {
    return std::find(givenLevels.begin(), givenLevels.end(), level) != givenLevels.end();
}

} // namespace leveltools
