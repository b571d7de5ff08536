#pragma once

// Runs the built game as a separate program and reads the JSON report of a headless run.

#include "tests/common/ProgramRun.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fixture {

struct GameRun {
    int status = -1;
    nlohmann::json report;
    // The whole run, for failure messages: describeRun(run.program).
    ProgramRun program;
};

// Arguments are test-made paths without quotes in them.
inline GameRun runGame(const std::filesystem::path& program, const std::string& arguments) {
    GameRun run;
    run.program = runProgram("'" + program.string() + "' " + arguments);
    run.status = run.program.status;
    run.report = nlohmann::json::parse(run.program.output, nullptr, false);
    return run;
}

} // namespace fixture
