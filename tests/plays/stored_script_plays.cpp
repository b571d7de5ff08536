// Plays every level's stored three-star script once for the whole test run, side by side: in the
// built game, headless on a fresh installation as a player's taps, and on the level tools' play
// stage. What each play gave goes to a file a level in DIRECTORY (support/stage/
// StoredScriptPlays.h), which the tests judging the plays read: the replay, the chain of levels,
// the design rules and the table.
//
// usage: kb_stored_script_plays DIRECTORY

#include "tests/common/ProgramRun.h"

#include "LevelRun.h"
#include "SideBySide.h"
#include "StoredScriptPlay.h"
#include "stage/ScratchDirectory.h"
#include "stage/StoredScriptPlays.h"

#include "play/levels/LevelLayout.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<int> levelsWithStoredScripts() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr &&
            fs::exists(support::threeStarScriptFile(KB_LEVELS_DIR, level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

// The built game's run: the arguments it was given, its exit status, its standard error and its
// report, or what it printed where the report was expected.
json gameRun(int level) {
    const ScratchDirectory scratch{"kb-stored-play"};
    const std::string arguments = "--headless --level " + std::to_string(level) + " --script '" +
                                  support::threeStarScriptFile(KB_LEVELS_DIR, level).string() +
                                  "' --data-dir '" + (scratch.path() / "D").string() + "'";
    const ProgramRun run = runProgram("'" KB_KICKBOUNCE_PROGRAM "' " + arguments);
    json game = {
        {"arguments", arguments}, {"status", run.status}, {"errorOutput", run.errorOutput}};
    json report = json::parse(run.output, nullptr, false);
    if (report.is_object()) {
        game["report"] = std::move(report);
    } else {
        game["output"] = run.output;
    }
    return game;
}

// One child's levels, each level's entry into its file in `directory`, and a line a level to
// the child's stream; 2 when the tools' stage cannot be made.
int playLevels(leveltools::Child& child, const fs::path& directory) {
    try {
        leveltools::LevelStage stage(KB_ASSETS_DIR);
        while (const std::optional<int> level = child.queue.next()) {
            const json entry = {
                {"key", support::storedScriptKey(KB_LEVELS_DIR, *level)},
                {"game", gameRun(*level)},
                {"stage", leveltools::stagePlayOfStoredScript(stage, KB_LEVELS_DIR, *level)}};
            writeFile(support::storedScriptPlayFile(directory, *level), entry.dump(1));
            child.out << *level << "\n";
        }
        return 0;
    } catch (const leveltools::MissingAssets& missing) {
        // Every child finds them missing; one says so.
        if (child.number == 0) {
            std::cerr << "kb_stored_script_plays: " << missing.what() << "\n";
        }
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kb_stored_script_plays: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kb_stored_script_plays DIRECTORY\n";
        return 2;
    }
    const fs::path directory = argv[1];
    // Plays of an earlier build are never judged as this one's, even where this run fails; the
    // new ones are played aside, so that no test reads half of them.
    const fs::path aside = directory.string() + ".part";
    fs::remove_all(directory);
    fs::remove_all(aside);
    fs::create_directories(aside);
    const std::vector<int> levels = levelsWithStoredScripts();
    const leveltools::SideBySide played = leveltools::playSideBySide(
        levels, leveltools::sideBySideChildren(),
        [&](leveltools::Child& child) { return playLevels(child, aside); });
    if (played.status != 0) {
        return played.status;
    }
    fs::rename(aside, directory);
    std::cout << levels.size() << " stored scripts played into " << directory.string() << "\n";
    return 0;
}
