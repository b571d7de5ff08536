#pragma once

// Runs the built game headless as a separate program and reads the report it prints.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace gamerun {

// The report the run prints; null when the run failed or printed something else. The
// arguments are test-made paths without quotes in them.
inline nlohmann::json runGame(const std::string& arguments) {
    const std::string command = "'" KB_KICKBOUNCE_PROGRAM "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return nullptr;
    }
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return nullptr;
    }
    return nlohmann::json::parse(out, nullptr, false);
}

} // namespace gamerun
