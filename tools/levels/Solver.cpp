#include "Solver.h"

#include <algorithm>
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

// Only the gears make the moment of a visit matter enough to tell two visits apart by it; the
// toggle's lock and the blocker's delay are short beside the ball's travel between pieces.
bool timed(const LevelLayout& layout) {
    return !layout.gears.empty();
}

} // namespace

std::vector<long> shotFramesFor(const LevelLayout& layout) {
    if (layout.gears.empty()) {
        return {};
    }
    float longest = 0.0f;
    for (const GearPlacement& g : layout.gears) {
        longest = std::max(longest, g.swing ? 4.0f * g.swing->stepDuration : 1.0f);
    }
    // One whole swing of the slowest gear, a shot every quarter second.
    std::vector<long> frames;
    const long span = std::min(static_cast<long>(longest * 60.0f), 480L);
    for (long f = 30; f < 30 + span; f += 15) {
        frames.push_back(f);
    }
    return frames;
}

RunResult playShotAlone(LevelStage& stage, int level, const LevelLayout& layout, long shotFrame) {
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.shotFrame = shotFrame;
    return stage.run(request);
}

namespace {

// What the caller counts as solved; a three-star win unless it says otherwise.
std::function<bool(const RunResult&, const TurnPlan&)> acceptOf(const SolveRequest& request) {
    if (request.accept) {
        return request.accept;
    }
    return [](const RunResult& run, const TurnPlan&) { return run.wonWithThreeStars(); };
}

// Cheapest first over the choices of the players' visits; up to `wanted` accepted plans.
std::vector<Solution> searchPlans(LevelStage& stage, const SolveRequest& request, int wanted,
                                  int& runs) {
    const auto accept = acceptOf(request);
    std::priority_queue<Node, std::vector<Node>, CheaperFirst> open;
    long order = 0;
    const std::vector<long> shots =
        request.shotFrames.empty() ? std::vector<long>{0} : request.shotFrames;
    for (long shot : shots) {
        open.push({0, order++, {}, shot});
    }
    std::set<VisitState> seen;
    std::vector<Solution> found;
    const bool withTime = timed(*request.layout);
    while (!open.empty() && runs < request.runLimit) {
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
        ++runs;
        if (result.ending != Ending::Stopped) {
            if (accept(result, node.plan)) {
                found.push_back(Solution{node.plan, node.shotFrame, node.cost, std::move(result)});
                if (static_cast<int>(found.size()) >= wanted) {
                    return found;
                }
            }
            continue;
        }
        if (!result.openVisit) {
            continue; // the plan's taps came too late
        }
        const Encounter& visit = *result.openVisit;
        // Gears, the toggle's lock and the blocker make the moment part of the state.
        const long when = withTime ? visit.frame / 10 : 0;
        const long shotKey = 0;
        if (!seen.insert({visit.index, static_cast<int>(visit.in), result.starsMask,
                          result.keyTaken, result.magnetTaken, result.toggleOn, when, shotKey})
                 .second) {
            continue;
        }
        const float before = rotationBefore(node.plan, *request.layout, visit.index, visit.visit);
        // One child per way out, made with the fewest quarter turns.
        std::map<Heading, std::pair<int, float>> ways;
        for (float rotation : quarterTurnCycle) {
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
    return found;
}

} // namespace

SolveResult solve(LevelStage& stage, const SolveRequest& request) {
    SolveResult out;
    if (request.layout->gears.empty()) {
        std::vector<Solution> found = searchPlans(stage, request, 1, out.runs);
        if (!found.empty()) {
            out.solution = std::move(found.front());
        }
        return out;
    }
    // Gears mostly ask for the right moment: find the routes on the board without them, then
    // time each one's shot against the gears, and search with the gears only when none fits.
    const auto accept = acceptOf(request);
    // The routes are judged by the caller's own test, on the board without its gears.
    LevelLayout still = *request.layout;
    still.gears = {};
    SolveRequest routeRequest = request;
    routeRequest.layout = &still;
    routeRequest.shotFrames = {};
    routeRequest.runLimit = std::min(request.runLimit, 1500);
    const std::vector<Solution> routes = searchPlans(stage, routeRequest, 6, out.runs);
    // Each route's shot is tried every 5 frames over the span of the shots asked for; the middle
    // of the longest run of wins is taken, so that a person has time to land it.
    const std::vector<long> asked =
        request.shotFrames.empty() ? shotFramesFor(*request.layout) : request.shotFrames;
    const long first = asked.front();
    const long last = asked.back() + 14;
    const auto play = [&](const Solution& route, long shot) {
        RunRequest run;
        run.level = request.level;
        run.layout = request.layout;
        run.plan = route.plan;
        run.shotFrame = shot;
        run.frameLimit = request.frameLimit;
        ++out.runs;
        return stage.run(run);
    };
    for (const Solution& route : routes) {
        long runStart = -1, bestStart = -1, bestLength = 0;
        for (long shot = first; shot <= last + 5; shot += 5) {
            const bool wins = shot <= last && accept(play(route, shot), route.plan);
            if (wins && runStart < 0) {
                runStart = shot;
            }
            if (!wins && runStart >= 0) {
                if (shot - runStart > bestLength) {
                    bestLength = shot - runStart;
                    bestStart = runStart;
                }
                runStart = -1;
            }
        }
        if (bestLength >= 20) {
            const long shot = bestStart + (bestLength - 5) / 2;
            RunResult result = play(route, shot);
            if (accept(result, route.plan)) {
                out.solution = Solution{route.plan, shot, route.taps, std::move(result)};
                return out;
            }
        }
    }
    std::vector<Solution> found = searchPlans(stage, request, 1, out.runs);
    if (!found.empty()) {
        out.solution = std::move(found.front());
    }
    return out;
}

} // namespace leveltools
