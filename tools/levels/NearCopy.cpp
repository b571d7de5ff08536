#include "NearCopy.h"

#include "Lattice.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace leveltools {

std::optional<LevelLayout> nearCopy(int level, const LevelLayout& source, std::mt19937& random) {
    LevelLayout layout = source;
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    std::vector<engine::Vec2> taken = {layout.ball, layout.goal};
    for (const engine::Vec2& s : layout.stars) {
        taken.push_back(s);
    }
    for (const PlayerPlacement& p : layout.players) {
        taken.push_back(p.position);
    }
    for (const ObstaclePlacement& o : layout.obstacles) {
        taken.push_back(o.position);
    }
    for (const OpponentPlacement& o : layout.opponents) {
        taken.push_back(o.position);
    }
    if (layout.gate) {
        taken.push_back(layout.gate->gate);
        taken.push_back(layout.gate->toggleSwitch);
    }
    if (layout.key) {
        taken.push_back(*layout.key);
    }
    const auto freeCell = [&]() -> std::optional<engine::Vec2> {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const engine::Vec2 p{latticeX[pick(0, latticeColumns - 1)],
                                 latticeY[pick(0, latticeRows - 1)]};
            if (std::find(taken.begin(), taken.end(), p) == taken.end()) {
                taken.push_back(p);
                return p;
            }
        }
        return std::nullopt;
    };
    const std::optional<engine::Vec2> magnet = freeCell();
    if (!magnet) {
        return std::nullopt;
    }
    layout.magnet = magnet;
    layout.goalScale = tabledScale(level, ScaledPiece::Goal);
    layout.goalLockScale = tabledScale(level, ScaledPiece::GoalLock);
    // The shot goes another way than in the source, so the ball always moves: to a free place
    // from which the shot meets a player first, clear of the gears.
    const Heading launch = headingOf(launchDirectionForLevel(level));
    const auto firstMet = [&](engine::Vec2 from) -> std::optional<engine::Vec2> {
        std::optional<engine::Vec2> nearest;
        float best = 1e9f;
        for (const engine::Vec2& p : taken) {
            const float along = launch == Heading::Left    ? from.x - p.x
                                : launch == Heading::Right ? p.x - from.x
                                : launch == Heading::Up    ? p.y - from.y
                                                           : from.y - p.y;
            const bool inLine =
                launch == Heading::Left || launch == Heading::Right ? p.y == from.y : p.x == from.x;
            if (inLine && along > 0.0f && along < best) {
                best = along;
                nearest = p;
            }
        }
        return nearest;
    };
    std::vector<engine::Vec2> balls;
    for (float x : latticeX) {
        for (float y : latticeY) {
            const engine::Vec2 p{x, y};
            if (std::find(taken.begin(), taken.end(), p) != taken.end()) {
                continue;
            }
            bool reached = false;
            for (const GearPlacement& g : layout.gears) {
                const bool alongY = g.swing && g.swing->axis == SwingAxis::Y;
                reached = reached || (alongY ? std::fabs(p.x - g.position.x) < 90.0f
                                             : std::fabs(p.y - g.position.y) < 90.0f);
            }
            const std::optional<engine::Vec2> met = firstMet(p);
            const bool metsPlayer =
                met && std::any_of(layout.players.begin(), layout.players.end(),
                                   [&](const PlayerPlacement& pl) { return pl.position == *met; });
            if (!reached && metsPlayer) {
                balls.push_back(p);
            }
        }
    }
    if (balls.empty()) {
        return std::nullopt;
    }
    layout.ball = balls[pick(0, static_cast<int>(balls.size()) - 1)];
    taken.push_back(layout.ball);
    // Two more moves: stars, the toggle switch or the key to other free places.
    std::set<int> changed;
    while (changed.size() < 2) {
        const int what = pick(0, 4);
        if (!changed.insert(what).second) {
            continue;
        }
        const std::optional<engine::Vec2> to = freeCell();
        if (!to) {
            return std::nullopt;
        }
        if (what <= 2) {
            layout.stars[what] = *to;
        } else if (what == 3 && layout.gate) {
            layout.gate->toggleSwitch = *to;
        } else if (what == 4 && layout.key) {
            layout.key = *to;
        } else {
            changed.erase(what);
        }
    }
    return layout;
}

} // namespace leveltools
