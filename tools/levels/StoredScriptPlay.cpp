#include "StoredScriptPlay.h"

#include "Checker.h"
#include "RecordWriter.h"

#include "play/levels/LevelLayout.h"

#include <stdexcept>
#include <vector>

namespace leveltools {

namespace {

using nlohmann::json;

template <typename Enum, std::size_t N>
Enum named(const std::string& name, const Enum (&all)[N], const char* (*nameOf)(Enum)) {
    for (const Enum value : all) {
        if (name == nameOf(value)) {
            return value;
        }
    }
    throw std::invalid_argument("no such name: " + name);
}

constexpr Heading headings[] = {Heading::None, Heading::Up, Heading::Down, Heading::Left,
                                Heading::Right};
constexpr Meeting meetings[] = {Meeting::Player,   Meeting::Obstacle, Meeting::Block,
                                Meeting::Gate,     Meeting::Star,     Meeting::Key,
                                Meeting::Magnet,   Meeting::Toggle,   Meeting::Goal,
                                Meeting::Opponent, Meeting::Gear};
constexpr Ending endings[] = {Ending::Won,  Ending::Crashed,  Ending::Blasted,
                              Ending::Lost, Ending::TimedOut, Ending::Stopped};

json pointJson(engine::Vec2 p) {
    return json::array({p.x, p.y});
}

engine::Vec2 pointOf(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

json encounterJson(const Encounter& e) {
    return {{"frame", e.frame},
            {"what", meetingName(e.what)},
            {"index", e.index},
            {"in", headingName(e.in)},
            {"out", headingName(e.out)},
            {"rotation", e.rotation},
            {"where", pointJson(e.where)},
            {"visit", e.visit}};
}

Encounter encounterOf(const json& j) {
    Encounter e;
    e.frame = j.at("frame").get<long>();
    e.what = named(j.at("what").get<std::string>(), meetings, meetingName);
    e.index = j.at("index").get<int>();
    e.in = named(j.at("in").get<std::string>(), headings, headingName);
    e.out = named(j.at("out").get<std::string>(), headings, headingName);
    e.rotation = j.at("rotation").get<float>();
    e.where = pointOf(j.at("where"));
    e.visit = j.at("visit").get<int>();
    return e;
}

} // namespace

json runJson(const RunResult& run) {
    json encounters = json::array();
    for (const Encounter& e : run.encounters) {
        encounters.push_back(encounterJson(e));
    }
    json taps = json::array();
    for (const Tap& t : run.taps) {
        taps.push_back({{"frame", t.frame}, {"point", pointJson(t.point)}, {"comment", t.comment}});
    }
    json out = {{"ending", endingName(run.ending)},
                {"stars", run.stars},
                {"frames", run.frames},
                {"shotFrame", run.shotFrame},
                {"encounters", encounters},
                {"taps", taps},
                {"piecesMet", run.piecesMet},
                {"planMissed", run.planMissed},
                {"keyTaken", run.keyTaken},
                {"magnetTaken", run.magnetTaken},
                {"toggleOn", run.toggleOn},
                {"blockerSolid", run.blockerSolid},
                {"starsMask", run.starsMask}};
    if (run.openVisit) {
        out["openVisit"] = encounterJson(*run.openVisit);
    }
    return out;
}

RunResult runOfJson(const json& j) {
    RunResult run;
    run.ending = named(j.at("ending").get<std::string>(), endings, endingName);
    run.stars = j.at("stars").get<int>();
    run.frames = j.at("frames").get<long>();
    run.shotFrame = j.at("shotFrame").get<long>();
    for (const json& e : j.at("encounters")) {
        run.encounters.push_back(encounterOf(e));
    }
    for (const json& t : j.at("taps")) {
        run.taps.push_back({t.at("frame").get<long>(), pointOf(t.at("point")),
                            t.at("comment").get<std::string>()});
    }
    run.piecesMet = j.at("piecesMet").get<std::vector<std::string>>();
    if (j.contains("openVisit")) {
        run.openVisit = encounterOf(j.at("openVisit"));
    }
    run.planMissed = j.at("planMissed").get<bool>();
    run.keyTaken = j.at("keyTaken").get<std::uint32_t>();
    run.magnetTaken = j.at("magnetTaken").get<std::uint32_t>();
    run.toggleOn = j.at("toggleOn").get<std::uint32_t>();
    run.blockerSolid = j.at("blockerSolid").get<std::uint32_t>();
    run.starsMask = j.at("starsMask").get<std::uint32_t>();
    return run;
}

json stagePlayOfStoredScript(LevelStage& stage, const std::filesystem::path& levelsDir, int level) {
    std::string error;
    const std::optional<std::vector<Tap>> taps = readTaps(scriptFile(levelsDir, level), &error);
    if (!taps) {
        return {{"error", error}};
    }
    return {{"run", runJson(playTaps(stage, level, *findLevelLayout(level), *taps))}};
}

std::optional<RunResult> stageRunOf(const json& entry, int level, std::string* problem) {
    const json stage = entry.value("stage", json::object());
    if (!stage.contains("run")) {
        *problem = "level " + std::to_string(level) + "'s stored script was not played: " +
                   stage.value("error", std::string("the stored plays hold no run of it"));
        return std::nullopt;
    }
    try {
        return runOfJson(stage["run"]);
    } catch (const std::exception& malformed) {
        *problem =
            "level " + std::to_string(level) + "'s stored run cannot be read: " + malformed.what();
        return std::nullopt;
    }
}

} // namespace leveltools
