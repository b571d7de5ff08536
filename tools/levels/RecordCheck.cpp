#include "RecordCheck.h"

#include "play/PlayArea.h"
#include "play/levels/LevelCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace leveltools {

namespace {

using engine::Vec2;

std::string describe(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

std::string describe(std::optional<float> value) {
    if (!value) {
        return "none";
    }
    std::ostringstream out;
    out << *value;
    return out.str();
}

template <typename Values, typename Value> bool holds(const Values& values, Value v) {
    return std::find(std::begin(values), std::end(values), v) != std::end(values);
}

template <std::size_t N> bool holdsValue(const std::array<CountedValue, N>& counted, float v) {
    return std::any_of(counted.begin(), counted.end(),
                       [v](const CountedValue& c) { return c.value == v; });
}

bool isPastFullTurnPlayer(int level, int index) {
    return std::any_of(playersPastFullTurn.begin(), playersPastFullTurn.end(),
                       [&](const PlayerRef& p) { return p.level == level && p.index == index; });
}

bool isParked(int level, const PlayerPlacement& player) {
    return parkedPlayerOf(level, player.index).has_value();
}

int playersInPlay(int level, const LevelLayout& layout) {
    return static_cast<int>(
        std::count_if(layout.players.begin(), layout.players.end(),
                      [level](const PlayerPlacement& p) { return !isParked(level, p); }));
}

bool placesFamily(const LevelLayout& layout, PieceFamily family) {
    switch (family) {
    case PieceFamily::Players:
        return !layout.players.empty();
    case PieceFamily::Block2:
        return layout.block2.has_value();
    case PieceFamily::Block1:
        return layout.block1.has_value();
    case PieceFamily::Obstacles:
        return !layout.obstacles.empty();
    case PieceFamily::Opponents:
        return !layout.opponents.empty();
    case PieceFamily::Gears:
        return !layout.gears.empty();
    case PieceFamily::Gate:
        return layout.gate.has_value();
    case PieceFamily::Key:
        return layout.key.has_value();
    case PieceFamily::Magnet:
        return layout.magnet.has_value();
    case PieceFamily::Blocker:
        return layout.blocker.has_value();
    }
    return false;
}

// Everything one record gets wrong against the catalogue, each message naming the level and the
// fact it breaks.
class RecordCheck {
public:
    RecordCheck(int level, const LevelLayout& layout) : level_(level), layout_(layout) {
        checkFamilies();
        checkComposition();
        checkPlacedPositions();
        checkPlayers();
        checkObstacles();
        checkOpponents();
        checkBlocks();
        checkGoalScales();
        checkGears();
    }

    const std::vector<std::string>& violations() const { return violations_; }

private:
    void fail(const std::string& fact) {
        violations_.push_back("level " + std::to_string(level_) + ": " + fact);
    }

    void expectInside(const std::string& piece, Vec2 p) {
        if (!insidePlayArea(p)) {
            fail(piece + " at " + describe(p) + " lies outside the play area");
        }
    }

    template <typename Placements>
    void expectDistinctIndices(const std::string& family, const Placements& placements) {
        const int capacity = static_cast<int>(Placements::capacity());
        std::set<int> seen;
        for (const auto& placement : placements) {
            if (placement.index < 0 || placement.index >= capacity) {
                fail(family + " index " + std::to_string(placement.index) + " is not in 0.." +
                     std::to_string(capacity - 1));
            } else if (!seen.insert(placement.index).second) {
                fail(family + "[" + std::to_string(placement.index) + "] is placed twice");
            }
        }
    }

    void checkFamilies() {
        for (const FamilyLevels& family : pieceFamilies) {
            const bool expected = familyPlacedIn(family.family, level_);
            if (placesFamily(layout_, family.family) != expected) {
                fail(std::string(family.name) +
                     (expected ? " belong in this level but the record does not place them"
                               : " do not belong in this level but the record places them"));
            }
        }
    }

    void checkComposition() {
        const Composition expected = compositionOfLevel(level_);
        const auto expectCount = [this](const char* what, int actual, int wanted) {
            if (actual != wanted) {
                fail(std::string("composition: ") + std::to_string(actual) + " " + what +
                     " placed, the catalogue has " + std::to_string(wanted));
            }
        };
        expectCount("players inside the play area", playersInPlay(level_, layout_),
                    expected.players);
        expectCount("obstacles", static_cast<int>(layout_.obstacles.size()), expected.obstacles);
        expectCount("opponents", static_cast<int>(layout_.opponents.size()), expected.opponents);
        expectCount("gears", static_cast<int>(layout_.gears.size()), expected.gears);
    }

    void checkPlacedPositions() {
        expectInside("ball", layout_.ball);
        expectInside("goal", layout_.goal);
        for (std::size_t i = 0; i < layout_.stars.size(); ++i) {
            expectInside("star " + std::to_string(i), layout_.stars[i]);
        }
        if (layout_.gate) {
            expectInside("gate", layout_.gate->gate);
            expectInside("toggle switch", layout_.gate->toggleSwitch);
        }
        if (layout_.key) {
            expectInside("key", *layout_.key);
        }
        if (layout_.magnet) {
            expectInside("magnet", *layout_.magnet);
        }
        if (layout_.blocker) {
            expectInside("blocker", *layout_.blocker);
        }
    }

    void checkPlayers() {
        expectDistinctIndices("players", layout_.players);
        for (const ParkedPlayer& parked : parkedPlayers) {
            if (parked.level != level_) {
                continue;
            }
            const auto found =
                std::find_if(layout_.players.begin(), layout_.players.end(),
                             [&](const PlayerPlacement& p) { return p.index == parked.index; });
            if (found == layout_.players.end()) {
                fail("players[" + std::to_string(parked.index) +
                     "] must be parked but the record leaves it out");
            }
        }
        for (const PlayerPlacement& player : layout_.players) {
            const std::string name = "players[" + std::to_string(player.index) + "]";
            if (const auto parkedAt = parkedPlayerOf(level_, player.index)) {
                checkParkedPlayer(name, player, *parkedAt);
                continue;
            }
            expectInside(name, player.position);
            const bool pastFullTurn = isPastFullTurnPlayer(level_, player.index);
            if (pastFullTurn && player.rotation != playerRotationPastFullTurn) {
                fail(name + " must start at rotation 405, not " + describe(player.rotation));
            }
            if (!pastFullTurn && !holds(playerRotations, player.rotation)) {
                fail(name + " rotation " + describe(player.rotation) +
                     " is not one of 135, 225, 315");
            }
        }
    }

    void checkParkedPlayer(const std::string& name, const PlayerPlacement& player, ParkedAt at) {
        const bool parkedRight = at == ParkedAt::High ? player.position.y >= parkedPlayerMinHeight
                                                      : player.position.x == parkedPlayerFarRightX;
        if (!parkedRight) {
            fail(name + " is parked by the catalogue but stands at " + describe(player.position));
        }
        const bool early =
            level_ >= earlyParkedPlayerLevels.first && level_ <= earlyParkedPlayerLevels.last;
        if (early && !holds(earlyParkedPlayerRotations, player.rotation)) {
            fail(name + " is parked in a block level and must carry 0, 90, 180 or 270, not " +
                 describe(player.rotation));
        }
    }

    void checkObstacles() {
        expectDistinctIndices("obstacles", layout_.obstacles);
        for (const ObstaclePlacement& obstacle : layout_.obstacles) {
            const std::string name = "obstacles[" + std::to_string(obstacle.index) + "]";
            expectInside(name, obstacle.position);
            expectScale(name, obstacle.scale, ScaledPiece::Obstacle, obstacle.index);
        }
        expectTabledScalesPlaced(ScaledPiece::Obstacle, "obstacles", [this](int index) {
            return std::any_of(layout_.obstacles.begin(), layout_.obstacles.end(),
                               [index](const ObstaclePlacement& o) { return o.index == index; });
        });
    }

    void checkOpponents() {
        expectDistinctIndices("opponents", layout_.opponents);
        for (const OpponentPlacement& opponent : layout_.opponents) {
            const std::string name = "opponents[" + std::to_string(opponent.index) + "]";
            expectInside(name, opponent.position);
            if (opponent.rotation && *opponent.rotation != turnedOpponentRotation) {
                fail(name + " rotation " + describe(opponent.rotation) +
                     " is neither unturned nor 90");
            }
            expectScale(name, opponent.scale, ScaledPiece::Opponent, opponent.index);
            expectScale(name + " shadow", opponent.shadowScale, ScaledPiece::OpponentShadow,
                        opponent.index);
        }
        const auto placed = [this](int index) {
            return std::any_of(layout_.opponents.begin(), layout_.opponents.end(),
                               [index](const OpponentPlacement& o) { return o.index == index; });
        };
        expectTabledScalesPlaced(ScaledPiece::Opponent, "opponents", placed);
        expectTabledScalesPlaced(ScaledPiece::OpponentShadow, "opponents", placed);
    }

    void checkBlocks() {
        if (layout_.block1) {
            expectInside("block 1", *layout_.block1);
        }
        if (layout_.block2) {
            expectInside("block 2", layout_.block2->position);
        }
        const std::optional<float> rotation =
            layout_.block2 ? layout_.block2->rotation : std::nullopt;
        const std::optional<float> expected = block2RotationOfLevel(level_);
        if (layout_.block2 && rotation != expected) {
            fail("block 2 rotation " + describe(rotation) + ", the catalogue has " +
                 describe(expected));
        }
    }

    void checkGoalScales() {
        expectScale("goal", layout_.goalScale, ScaledPiece::Goal, 0);
        expectScale("goal lock", layout_.goalLockScale, ScaledPiece::GoalLock, 0);
    }

    void checkGears() {
        checkGearSlots();
        for (const GearPlacement& gear : layout_.gears) {
            checkGear(gear);
        }
        if (layout_.gears.size() == 2) {
            checkGearPair(layout_.gears[0], layout_.gears[1]);
        }
    }

    void checkGearSlots() {
        const bool secondOnly = holds(secondSlotOnlyGearLevels, level_);
        if (layout_.gears.size() == 1) {
            const GearSlot expected = secondOnly ? GearSlot::Second : GearSlot::First;
            if (layout_.gears[0].slot != expected) {
                fail(std::string("its only gear belongs in the ") +
                     (secondOnly ? "second" : "first") + " slot");
            }
        }
        if (layout_.gears.size() == 2 && (layout_.gears[0].slot != GearSlot::First ||
                                          layout_.gears[1].slot != GearSlot::Second)) {
            fail("two gears must fill the first and then the second slot");
        }
    }

    void checkGear(const GearPlacement& gear) {
        const std::string name = std::string(gear.slot == GearSlot::First ? "gear 1" : "gear 2");
        const bool fixed = level_ == fixedGear.level && gear.slot == fixedGear.slot;
        if (fixed) {
            if (gear.swing || gear.position != fixedGear.position) {
                fail(name + " is the fixed gear: no swing, at " + describe(fixedGear.position));
            }
            return;
        }
        expectInside(name, gear.position);
        if (!gear.swing) {
            fail(name + " must swing: only level 52's second gear spins in place");
            return;
        }
        const GearSwing& swing = *gear.swing;
        if (!holdsValue(swingDistanceCounts, std::fabs(swing.distance))) {
            fail(name + " swing distance " + describe(swing.distance) + " is not in use");
        }
        if (!holdsValue(stepDurationCounts, swing.stepDuration)) {
            fail(name + " step duration " + describe(swing.stepDuration) + " is not in use");
        }
        if (swing.axis == SwingAxis::Y && !holdsValue(ySwingStartHeightCounts, gear.position.y)) {
            fail(name + " swings along y from height " + describe(gear.position.y) +
                 ", which is not in use");
        }
    }

    void checkGearPair(const GearPlacement& first, const GearPlacement& second) {
        const GearPairing pairing = gearPairingOfLevel(level_);
        if (pairing == GearPairing::SecondFixed || !first.swing || !second.swing) {
            return; // the fixed gear is checked on its own
        }
        const GearSwing& a = *first.swing;
        const GearSwing& b = *second.swing;
        const bool sameAxis = a.axis == b.axis;
        const bool differentPace = a.stepDuration != b.stepDuration;
        switch (pairing) {
        case GearPairing::Opposed:
            if (!sameAxis || (a.distance > 0) == (b.distance > 0)) {
                fail("the two gears must swing along one axis and move against each other");
            }
            break;
        case GearPairing::BothPositive:
        case GearPairing::BothNegative: {
            const bool positive = pairing == GearPairing::BothPositive;
            if (!sameAxis || (a.distance > 0) != positive || (b.distance > 0) != positive ||
                !differentPace) {
                fail(std::string("the two gears must swing along one axis, both first steps ") +
                     (positive ? "positive" : "negative") + ", at different step durations");
            }
            break;
        }
        case GearPairing::CrossedAxes:
            if (sameAxis) {
                fail("the two gears must swing along different axes");
            }
            break;
        case GearPairing::SecondFixed:
            break;
        }
    }

    void expectScale(const std::string& name, std::optional<float> actual, ScaledPiece piece,
                     int index) {
        const std::optional<float> expected = tabledScale(level_, piece, index);
        if (actual != expected) {
            fail(name + " scale " + describe(actual) + ", the catalogue has " + describe(expected));
        }
    }

    void expectTabledScalesPlaced(ScaledPiece piece, const std::string& family,
                                  const std::function<bool(int)>& placed) {
        for (const PieceScale& entry : levelScales) {
            if (entry.level == level_ && entry.piece == piece && !placed(entry.index)) {
                fail(family + "[" + std::to_string(entry.index) +
                     "] has a tabled scale but is not placed");
            }
        }
    }

    int level_;
    const LevelLayout& layout_;
    std::vector<std::string> violations_;
};

} // namespace

std::vector<std::string> catalogueViolations(int level, const LevelLayout& layout) {
    return RecordCheck(level, layout).violations();
}

} // namespace leveltools
