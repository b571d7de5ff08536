#pragma once

#include "engine/math/Size.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the command line asks of a run of the game.
struct LaunchOptions {
    bool help = false;
    bool version = false;
    // Every line of the log on standard error, not only the warnings.
    bool verbose = false;
    bool headless = false;
    // Headless frames are drawn offscreen as the window would draw them, for screenshots.
    bool render = false;
    // The screens are laid out for 16:9: the squeezed layers show their round pieces round.
    engine::Size window{1366.0f, 768.0f};
    std::optional<long> frames;
    std::filesystem::path script;
    std::optional<int> level;
    // Writable and cache directories of a fresh installation go below it.
    std::filesystem::path dataDirectory;
    std::optional<std::uint32_t> seed;
    bool dumpNodes = false;
};

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error; // empty when the command line was understood
};

// `arguments` without the program's name. An option's value follows it ("--level 5") or is
// joined to it ("--level=5").
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText(const std::string& program);

} // namespace platform
