#pragma once

// Runs the built game as a separate program and reads the JSON report of a headless run.

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fixture {

struct GameRun {
    int status = -1;
    nlohmann::json report;
};

// Arguments are test-made paths without quotes in them.
inline GameRun runGame(const std::filesystem::path& program, const std::string& arguments) {
    const std::string command = "'" + program.string() + "' " + arguments + " 2>/dev/null";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = nlohmann::json::parse(out, nullptr, false);
    return run;
}

} // namespace fixture
