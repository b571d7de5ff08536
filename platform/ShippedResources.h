#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What ships beside the program: the files the game needs before its archive is unpacked (the
// splash, the music, the loading text's font) and the archive itself. `names` lists them
// separated by ':', as the build writes them. Empty when every one is there; otherwise one line
// naming the directory and what is missing from it, so that the game says so instead of
// starting on a black screen with nothing to unpack.
std::string missingShippedResources(const std::filesystem::path& directory,
                                    const std::string& names);

} // namespace platform
