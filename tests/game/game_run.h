#pragma once

// Runs the built game headless as a separate program and reads the report it prints.

#include "stage/StoredScriptPlays.h"
#include "tests/common/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace gamerun {

// The report the run prints; null when the run failed or printed something else, and then the
// test fails with the game's exit status, its standard error and what it printed. The
// arguments are test-made paths without quotes in them.
inline nlohmann::json runGame(const std::string& arguments) {
    const ProgramRun run = runProgram("'" KB_KICKBOUNCE_PROGRAM "' " + arguments);
    nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
    if (run.status != 0 || !report.is_object()) {
        ADD_FAILURE() << "kickbounce " << arguments << "\n" << describeRun(run);
        return nullptr;
    }
    return report;
}

// The report of the level's stored three-star script, which the built game played on a fresh
// installation once this test run (tests/plays/); null, as for runGame, when that run failed or
// printed something else, or when the stored plays hold no run of the level's record and script
// as they are now, and then the test fails with why.
inline nlohmann::json storedScriptReport(int level) {
    std::string problem;
    const std::optional<nlohmann::json> entry =
        support::storedScriptPlay(KB_STORED_SCRIPT_PLAYS, KB_LEVELS_DIR, level, &problem);
    if (!entry) {
        ADD_FAILURE() << problem;
        return nullptr;
    }
    const nlohmann::json game = entry->value("game", nlohmann::json::object());
    nlohmann::json report = game.value("report", nlohmann::json());
    ProgramRun run;
    run.status = game.value("status", -1);
    if (run.status != 0 || !report.is_object()) {
        run.output = report.is_object() ? report.dump(2) : game.value("output", std::string());
        run.errorOutput = game.value("errorOutput", std::string());
        ADD_FAILURE() << "kickbounce " << game.value("arguments", std::string()) << "\n"
                      << describeRun(run);
        return nullptr;
    }
    return report;
}

// The part of a report that says why a run ended where it did: the layer, the stars, the
// script's errors and the end of the game's log.
inline std::string outcome(const nlohmann::json& report) {
    if (!report.is_object()) {
        return "no report";
    }
    nlohmann::json brief = {{"layer", report.value("layer", nlohmann::json())},
                            {"frames", report.value("frames", nlohmann::json())},
                            {"score1", report.value("score1", nlohmann::json())},
                            {"errors", report.value("errors", nlohmann::json())}};
    const nlohmann::json log = report.value("log", nlohmann::json::array());
    constexpr std::size_t kLastLines = 15;
    nlohmann::json tail = nlohmann::json::array();
    for (std::size_t i = log.size() > kLastLines ? log.size() - kLastLines : 0; i < log.size();
         ++i) {
        tail.push_back(log[i]);
    }
    brief["log (last lines)"] = tail;
    return brief.dump(1);
}

} // namespace gamerun
