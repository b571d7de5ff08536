#pragma once

#include <cstdio>
#include <filesystem>

namespace support {

// Where a level's record and its stored three-star script lie in the levels directory
// (Classes/play/levels): LevelNNN.cpp and levelNNN_three_stars.txt.
inline std::filesystem::path levelRecordFile(const std::filesystem::path& levelsDir, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Level%03d.cpp", level);
    return levelsDir / name;
}

inline std::filesystem::path threeStarScriptFile(const std::filesystem::path& levelsDir,
                                                 int level) {
    char name[40];
    std::snprintf(name, sizeof name, "level%03d_three_stars.txt", level);
    return levelsDir / name;
}

} // namespace support
