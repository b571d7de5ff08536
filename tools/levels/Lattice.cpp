#include "Lattice.h"

#include "play/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace leveltools {

std::vector<float> spacedValues(std::vector<float> wanted, const float* usual, int count, float lo,
                                float hi, float gap) {
    std::sort(wanted.begin(), wanted.end());
    std::vector<float> out;
    for (float v : wanted) {
        if (v >= lo && v <= hi && (out.empty() || v - out.back() >= gap)) {
            out.push_back(v);
        }
    }
    for (int k = 0; k < count; ++k) {
        const float v = usual[k];
        const bool clear =
            std::all_of(out.begin(), out.end(), [&](float o) { return std::fabs(o - v) >= gap; });
        if (clear) {
            out.push_back(v);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

Lattice latticeFrom(const LevelLayout& source) {
    std::vector<float> xs, ys;
    const auto add = [&](engine::Vec2 p) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    };
    add(source.ball);
    for (const PlayerPlacement& p : source.players) {
        add(p.position);
    }
    for (const ObstaclePlacement& o : source.obstacles) {
        add(o.position);
    }
    for (const OpponentPlacement& o : source.opponents) {
        add(o.position);
    }
    Lattice lattice;
    lattice.xs = spacedValues(xs, latticeX, latticeColumns, 100.0f, 940.0f, 100.0f);
    lattice.ys = spacedValues(ys, latticeY, latticeRows, 80.0f, 630.0f, 100.0f);
    return lattice;
}

bool onLattice(const LevelLayout& layout) {
    const auto on = [](engine::Vec2 p) {
        return std::find(std::begin(latticeX), std::end(latticeX), p.x) != std::end(latticeX) &&
               std::find(std::begin(latticeY), std::end(latticeY), p.y) != std::end(latticeY);
    };
    return on(layout.ball) &&
           std::all_of(layout.players.begin(), layout.players.end(), [&](const PlayerPlacement& p) {
               return on(p.position) || p.position.y >= parkedPlayerMinHeight;
           });
}

Cell step(Cell c, Heading h) {
    switch (h) {
    case Heading::Up:
        return {c.i, c.j + 1};
    case Heading::Down:
        return {c.i, c.j - 1};
    case Heading::Right:
        return {c.i + 1, c.j};
    case Heading::Left:
        return {c.i - 1, c.j};
    case Heading::None:
        break;
    }
    return c;
}

std::optional<float> rotationTurning(Heading in, Heading out) {
    for (float r : quarterTurnCycle) {
        if (turnedHeading(r, in) == out) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace leveltools
