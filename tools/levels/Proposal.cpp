#include "Proposal.h"

#include "play/levels/LevelTables.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace leveltools {

Lattice latticeFor(const LevelLayout* source) {
    return source != nullptr && !onLattice(*source) ? latticeFrom(*source) : Lattice{};
}

Proposal::Proposal(int level, std::mt19937& random, const LevelLayout* source, int keepOneIn)
    : Proposal(level, random, latticeFor(source), source, keepOneIn) {}

Proposal::Proposal(int level, std::mt19937& random, Lattice lattice, const LevelLayout* source,
                   int keepOneIn)
    : level(level), random(random), source(source), keepOneIn(keepOneIn),
      lattice(std::move(lattice)), composition(compositionOfLevel(level)) {
    board.assign(this->lattice.xs.size(),
                 std::vector<Content>(this->lattice.ys.size(), Content::Empty));
    for (int index = 0; index < 8; ++index) {
        if (!parkedPlayerOf(level, index)) {
            freePlayers.push_back(index);
        }
    }
    if (freePlayers.size() > static_cast<std::size_t>(composition.players)) {
        freePlayers.resize(composition.players);
    }
    obstaclesLeft = composition.obstacles;
    if (familyPlacedIn(PieceFamily::Block1, level)) {
        reversers.push_back(ReverserKind::Block1);
    }
    if (familyPlacedIn(PieceFamily::Block2, level)) {
        reversers.push_back(ReverserKind::Block2);
    }
}

float Proposal::randomRotation() {
    const int roll = pick(0, 8);
    return roll < 4 ? playerRotations[0] : roll < 7 ? playerRotations[1] : playerRotations[2];
}

std::optional<Cell> Proposal::cellOf(engine::Vec2 p) const {
    for (int i = 0; i < columnCount(); ++i) {
        for (int j = 0; j < rowCount(); ++j) {
            if (lattice.xs[i] == p.x && lattice.ys[j] == p.y) {
                return Cell{i, j};
            }
        }
    }
    return std::nullopt;
}

bool Proposal::besideTurnedGoal(Cell c) const {
    return goalCell && std::fabs(goalRotationForLevel(level)) == 90.0f && c.i == goalCell->i &&
           std::abs(c.j - goalCell->j) == 1;
}

std::optional<Cell> Proposal::freeCellOffPath() {
    std::vector<Cell> cells;
    for (int i = 0; i < columnCount(); ++i) {
        for (int j = 0; j < rowCount(); ++j) {
            if (board[i][j] == Content::Empty && !besideTurnedGoal({i, j})) {
                cells.push_back({i, j});
            }
        }
    }
    if (cells.empty()) {
        return std::nullopt;
    }
    return cells[pick(0, cells.size() - 1)];
}

int Proposal::crossingsBefore(Cell c, std::size_t until) const {
    int count = 0;
    for (std::size_t t = 0; t < until && t < trail.size(); ++t) {
        count += trail[t] == c ? 1 : 0;
    }
    return count;
}

std::vector<std::size_t> Proposal::singleCrossings() const {
    std::vector<std::size_t> found;
    for (std::size_t t = 0; t < trail.size(); ++t) {
        const Cell c = trail[t];
        if (content(c) == Content::Path && crossingsBefore(c, trail.size()) == 1 &&
            !besideTurnedGoal(c)) {
            found.push_back(t);
        }
    }
    return found;
}

} // namespace leveltools
