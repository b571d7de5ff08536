#include "Solver.h"

#include <queue>
#include <set>
#include <tuple>

namespace leveltools {

namespace {

struct Node {
    int cost = 0;
    long order = 0; // first come first served among equal costs
    TurnPlan plan;
    long shotFrame = 0;
};

struct CheaperFirst {
    bool operator()(const Node& a, const Node& b) const {
        return std::tie(a.cost, a.order) > std::tie(b.cost, b.order);
    }
};

// Two visits that leave the attempt in the same state lead to the same futures.
using VisitState =
    std::tuple<int, int, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, long, long>;

float rotationBefore(const TurnPlan& plan, const LevelLayout& layout, int player, int visit) {
    if (visit > 0) {
        return plan.at({player, visit - 1});
    }
    for (const PlayerPlacement& placed : layout.players) {
        if (placed.index == player) {
            return placed.rotation;
        }
    }
    return 0.0f;
}

bool timed(const LevelLayout& layout) {
    return !layout.gears.empty() || layout.blocker.has_value() || layout.gate.has_value();
}

} // namespace

RunResult playShotAlone(LevelStage& stage, int level, const LevelLayout& layout, long shotFrame) {
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.shotFrame = shotFrame;
    return stage.run(request);
}

SolveResult solve(LevelStage& stage, const SolveRequest& request) {
    const auto accept =
        request.accept ? request.accept : [](const RunResult& run, const TurnPlan&) {
            return run.wonWithThreeStars();
        };
    std::priority_queue<Node, std::vector<Node>, CheaperFirst> open;
    long order = 0;
    const std::vector<long> shots =
        request.shotFrames.empty() ? std::vector<long>{0} : request.shotFrames;
    for (long shot : shots) {
        open.push({0, order++, {}, shot});
    }
    std::set<VisitState> seen;
    SolveResult out;
    const bool withTime = timed(*request.layout);
    while (!open.empty() && out.runs < request.runLimit) {
        Node node = open.top();
        open.pop();
        RunRequest run;
        run.level = request.level;
        run.layout = request.layout;
        run.plan = node.plan;
        run.shotFrame = node.shotFrame;
        run.stopAtOpenVisit = true;
        run.frameLimit = request.frameLimit;
        RunResult result = stage.run(run);
        ++out.runs;
        if (result.ending != Ending::Stopped) {
            if (accept(result, node.plan)) {
                out.solution = Solution{node.plan, node.shotFrame, node.cost, std::move(result)};
                return out;
            }
            continue;
        }
        if (!result.openVisit) {
            continue; // the plan's taps came too late
        }
        const Encounter& visit = *result.openVisit;
        // Gears, the toggle's lock and the blocker make the moment part of the state.
        const long when = withTime ? visit.frame / 30 : 0;
        const long shotKey = withTime ? node.shotFrame : 0;
        if (!seen.insert({visit.index, static_cast<int>(visit.in), result.starsMask,
                          result.keyTaken, result.magnetTaken, result.toggleOn, when, shotKey})
                 .second) {
            continue;
        }
        const float before = rotationBefore(node.plan, *request.layout, visit.index, visit.visit);
        // One child per way out, made with the fewest quarter turns.
        std::map<Heading, std::pair<int, float>> ways;
        for (float rotation : playableRotations) {
            const int turns = quarterTurnsBetween(before, rotation);
            if (turns < 0) {
                continue;
            }
            const Heading out = turnedHeading(rotation, visit.in);
            const auto known = ways.find(out);
            if (known == ways.end() || known->second.first > turns) {
                ways[out] = {turns, rotation};
            }
        }
        for (const auto& [heading, way] : ways) {
            Node child{node.cost + way.first, order++, node.plan, node.shotFrame};
            child.plan[{visit.index, visit.visit}] = way.second;
            open.push(std::move(child));
        }
    }
    return out;
}

} // namespace leveltools
