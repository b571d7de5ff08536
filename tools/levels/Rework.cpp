#include "Rework.h"

#include "Difficulty.h"
#include "RecordWriter.h"

namespace leveltools {

namespace {

std::vector<std::pair<int, int>> routeOf(const RunResult& run) {
    std::vector<std::pair<int, int>> route;
    for (const Encounter& e : run.encounters) {
        if (e.what == Meeting::Player || e.what == Meeting::Obstacle) {
            route.push_back({static_cast<int>(e.what), e.index});
        }
    }
    return route;
}

} // namespace

std::optional<SourcePlay> playSource(LevelStage& stage, int level, const LevelLayout& layout,
                                     const std::filesystem::path& levelsDir,
                                     const std::optional<RunResult>& played) {
    std::string error;
    const std::optional<TimedScript> script =
        readScript(stage, level, layout, scriptFile(levelsDir, level), &error, played);
    if (!script) {
        return std::nullopt;
    }
    CheckOptions options = playOnly();
    options.played = played;
    const CheckReport report = checkScript(stage, level, layout, *script, options);
    return SourcePlay{difficultyOf(report, *script).score(), routeOf(report.run)};
}

bool isNewPuzzleOnItsSourcesBoard(const SourcePlay& source, const CheckReport& report,
                                  const TimedScript& script) {
    return routeOf(report.run) != source.route &&
           difficultyOf(report, script).score() >= source.score;
}

} // namespace leveltools
