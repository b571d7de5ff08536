/*
 * Answers for a level with a record by reading that record, and for one without by planning all
 * levels that lack a record in a single pass and picking out the one asked for. The pass loads the
 * whole game's counts, takes off what the records use, counts the places still to fill and then
 * deals the rest out in rising level order, lowering the counts as it goes. Nothing is kept
 * between calls, so the order of dealing must stay fixed for shares asked for one at a time to fit
 * together.
 */
#include "BudgetPlan.h"

#include "play/levels/LevelCatalogue.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace leveltools {

namespace {

// What is left to hand out. The maps are keyed by exact float value, so a record's value that is
// in no table gets an entry of its own with a negative count, which take and takeRare pass over.
struct Remaining {
    int xSwings = xSwingCount;
    std::map<float, int> distances, durations, heights;
    int turnedOpponents = turnedOpponentCount;
    int starsOnGate = gateLevelsWithStarOnGate;
};

bool hasStarOnGate(const LevelLayout& layout) {
    return layout.gate && std::any_of(layout.stars.begin(), layout.stars.end(),
                                      [&layout](engine::Vec2 s) { return s == layout.gate->gate; });
}

bool isTurned(const OpponentPlacement& o) {
    return o.rotation && *o.rotation == turnedOpponentRotation;
}

void takeSwingOff(Remaining& r, const GearPlacement& g) {
    if (!g.swing) {
        return;
    }
    r.xSwings -= g.swing->axis == SwingAxis::X ? 1 : 0;
    // Lengths are counted without their sign, so a swing of -250 uses up the same entry as one of
    // 250.
    --r.distances[std::fabs(g.swing->distance)];
    --r.durations[g.swing->stepDuration];
    if (g.swing->axis == SwingAxis::Y) {
        --r.heights[g.position.y];
    }
}

// What a record present uses of the whole game's budgets.
LevelShare shareUsedBy(const LevelLayout& layout) {
    LevelShare share;
    for (const GearPlacement& g : layout.gears) {
        PlannedGear gear;
        gear.slot = g.slot;
        gear.swings = g.swing.has_value();
        // A gear without a swing keeps PlannedGear's default axis, distance and duration, which
        // mean nothing while swings is false.
        if (g.swing) {
            gear.axis = g.swing->axis;
            gear.distance = g.swing->distance;
            gear.stepDuration = g.swing->stepDuration;
        }
        gear.startHeight = g.position.y;
        share.gears.push_back(gear);
    }
    for (const OpponentPlacement& o : layout.opponents) {
        share.opponentTurned.push_back(isTurned(o));
    }
    share.starOnGate = hasStarOnGate(layout);
    return share;
}

Remaining remainingAfterRecords() {
    Remaining r;
    // The tables are loaded before any record is taken off, because these assignments would
    // overwrite what had been subtracted.
    for (const CountedValue& v : swingDistanceCounts) {
        r.distances[v.value] = v.count;
    }
    for (const CountedValue& v : stepDurationCounts) {
        r.durations[v.value] = v.count;
    }
    for (const CountedValue& v : ySwingStartHeightCounts) {
        r.heights[v.value] = v.count;
    }
    for (int level = 1; level <= levelCount; ++level) {
        const LevelLayout* layout = findLevelLayout(level);
        if (layout == nullptr) {
            continue;
        }
        for (const GearPlacement& g : layout->gears) {
            takeSwingOff(r, g);
        }
        for (const OpponentPlacement& o : layout->opponents) {
            r.turnedOpponents -= isTurned(o) ? 1 : 0;
        }
        r.starsOnGate -= hasStarOnGate(*layout) ? 1 : 0;
    }
    return r;
}

// Takes one of the values, the rarer ones first so that they are spread over the game.
float take(std::map<float, int>& counts, float preferred) {
    // The preferred value is used while any of it is left. After that the map's order decides, so
    // the lowest value with a count goes first.
    auto it = counts.find(preferred);
    if (it != counts.end() && it->second > 0) {
        --it->second;
        return preferred;
    }
    for (auto& [value, count] : counts) {
        if (count > 0) {
            --count;
            return value;
        }
    }
    // With every count used up, the preferred value is still returned but not counted, so the
    // caller gets a usable number.
    return preferred;
}

// Takes the lowest value left other than the common one, and falls back to the common one when no
// other remains.
float takeRare(std::map<float, int>& counts, float common) {
    for (auto& [value, count] : counts) {
        if (value != common && count > 0) {
            --count;
            return value;
        }
    }
    return take(counts, common);
}

// Every n-th of `total` places, so that `wanted` of them are picked, evenly spread.
bool evenPick(int ordinal, int total, int wanted) {
    if (total <= 0 || wanted <= 0) {
        return false;
    }
    // Picks wherever the running quota passes a whole number. For 3 wanted of 10, ordinal 3 is
    // picked because 12/10 is 1 and 9/10 is 0, and ordinals 6 and 9 follow. The total comes out
    // right only if each ordinal from 0 to total - 1 is asked once with the same total and wanted.
    return (ordinal + 1) * wanted / total > ordinal * wanted / total;
}

// The two reworks that the catalogue counts exactly (146 keeps 5 of level 60's 27 placements,
// 123 keeps 30 of level 83's 33) need every opponent of their sources turned: each turn is a
// placement of its own.
bool allOpponentsTurned(int level) {
    return level == 60 || level == 83 || level == 123;
}

// Level 123 keeps level 83's gear, swing and all, among the 30 placements it keeps.
constexpr int nearCopyLevel = 123;

struct GameShares {
    std::map<int, LevelShare> byLevel;
};

GameShares shareOutTheGame() {
    Remaining r = remainingAfterRecords();
    GameShares shares;
    std::vector<int> missing;
    int opponentPlaces = 0, gateLevels = 0, rareGears = 0, gearPlaces = 0;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) == nullptr) {
            missing.push_back(level);
            // Levels with every opponent turned pay for their turns up front and add no places, so
            // the even spread covers just the other levels.
            if (allOpponentsTurned(level)) {
                r.turnedOpponents -= compositionOfLevel(level).opponents;
            } else {
                opponentPlaces += compositionOfLevel(level).opponents;
            }
            gateLevels += familyPlacedIn(PieceFamily::Gate, level) ? 1 : 0;
            gearPlaces += compositionOfLevel(level).gears;
        }
    }
    const LevelLayout* nearCopySource = findLevelLayout(reworkSourceLevel(nearCopyLevel));
    // The gear is copied only if the source has a record and the copy has none; otherwise level
    // 123 is dealt its gear like any other level.
    const bool copiesGear = nearCopySource != nullptr && findLevelLayout(nearCopyLevel) == nullptr;
    if (copiesGear) {
        // The copied swing is taken off before the rare values are counted, or its values would be
        // handed out a second time.
        for (const GearPlacement& g : nearCopySource->gears) {
            takeSwingOff(r, g);
        }
        gearPlaces -= compositionOfLevel(nearCopyLevel).gears;
    }
    for (const auto& [value, count] : r.distances) {
        rareGears += value == 250.0f ? 0 : count;
    }
    // The axes: crossed pairs take one x each, then whole pairs and a single take the rest.
    int xLeft = r.xSwings;
    // Each crossed pair is certain to need one x swing, so these are set aside before the rest is
    // divided.
    for (int level : missing) {
        if (compositionOfLevel(level).gears == 2 &&
            gearPairingOfLevel(level) == GearPairing::CrossedAxes) {
            --xLeft;
        }
    }
    // With 7 x swings left, 3 pairs and 1 single go on x. A negative remainder gives none to
    // either.
    int pairsOnX = std::max(0, xLeft / 2);
    int singlesOnX = std::max(0, xLeft - 2 * pairsOnX);
    int sameAxisPairs = 0, singles = 0;
    for (int level : missing) {
        const int gears = compositionOfLevel(level).gears;
        if (copiesGear && level == nearCopyLevel) {
            continue; // its gear is its source's
        }
        if (gears == 2 && gearPairingOfLevel(level) != GearPairing::CrossedAxes) {
            ++sameAxisPairs;
        } else if (gears == 1) {
            ++singles;
        }
    }
    int opponentOrdinal = 0, gateOrdinal = 0, pairOrdinal = 0, singleOrdinal = 0, gearOrdinal = 0;
    int pairsOnXLeft = pairsOnX, singlesOnXLeft = singlesOnX;
    for (int level : missing) {
        LevelShare share;
        const Composition c = compositionOfLevel(level);
        for (int o = 0; o < c.opponents; ++o) {
            // The short circuit leaves opponentOrdinal alone for levels turned throughout, in step
            // with opponentPlaces, which left them out.
            share.opponentTurned.push_back(
                allOpponentsTurned(level) ||
                evenPick(opponentOrdinal++, opponentPlaces, r.turnedOpponents));
        }
        if (familyPlacedIn(PieceFamily::Gate, level)) {
            share.starOnGate = evenPick(gateOrdinal++, gateLevels, r.starsOnGate);
        }
        std::vector<SwingAxis> axes;
        // The gears come from the source's record, while the opponents and the gate star were
        // settled above. Leaving early keeps the gear ordinals still, as gearPlaces no longer
        // counts this level.
        if (copiesGear && level == nearCopyLevel) {
            share.gears = shareUsedBy(*nearCopySource).gears;
            shares.byLevel[level] = share;
            continue;
        }
        if (c.gears == 2) {
            const GearPairing pairing = gearPairingOfLevel(level);
            if (pairing == GearPairing::CrossedAxes) {
                axes = {SwingAxis::X, SwingAxis::Y};
            } else {
                // evenPick gets the full pairsOnX, since its spacing needs an unchanging number;
                // pairsOnXLeft only guards against handing out too many.
                const bool onX = pairsOnXLeft > 0 && evenPick(pairOrdinal, sameAxisPairs, pairsOnX);
                pairsOnXLeft -= onX ? 1 : 0;
                axes = {onX ? SwingAxis::X : SwingAxis::Y, onX ? SwingAxis::X : SwingAxis::Y};
                ++pairOrdinal;
            }
        } else if (c.gears == 1) {
            const bool onX = singlesOnXLeft > 0 && evenPick(singleOrdinal, singles, singlesOnX);
            singlesOnXLeft -= onX ? 1 : 0;
            axes = {onX ? SwingAxis::X : SwingAxis::Y};
            ++singleOrdinal;
        }
        // For a lone gear Opposed has no effect, as its sign rule touches only the second gear.
        const GearPairing pairing = c.gears == 2 ? gearPairingOfLevel(level) : GearPairing::Opposed;
        for (std::size_t g = 0; g < axes.size(); ++g) {
            PlannedGear gear;
            gear.axis = axes[g];
            gear.slot = g == 0 ? GearSlot::First : GearSlot::Second;
            if (axes.size() == 1 &&
                std::find(secondSlotOnlyGearLevels.begin(), secondSlotOnlyGearLevels.end(),
                          level) != secondSlotOnlyGearLevels.end()) {
                gear.slot = GearSlot::Second;
            }
            const bool rare = evenPick(gearOrdinal++, gearPlaces, rareGears);
            float distance = rare ? takeRare(r.distances, 250.0f) : take(r.distances, 250.0f);
            if (gear.axis == SwingAxis::Y && distance > 300.0f) {
                // Long swings fit the wide axis; give this one a plain 250 if one is left.
                ++r.distances[distance];
                // The long value has gone back for another gear to use. If no 250 is left, take
                // gives the shortest length remaining.
                distance = take(r.distances, 250.0f);
            }
            float duration = take(r.durations, 1.0f);
            if (g == 1 &&
                (pairing == GearPairing::BothPositive || pairing == GearPairing::BothNegative)) {
                // Two gears that start the same way should not share a step duration. If both drew
                // 1.0, the second puts its own back and takes the lowest other value left, or 1.0
                // again if there is none.
                if (duration == share.gears[0].stepDuration) {
                    ++r.durations[duration];
                    duration = takeRare(r.durations, duration);
                }
            }
            gear.stepDuration = duration;
            // gearOrdinal has already moved past this gear, so a lone gear dealt at ordinal 1 sees
            // 2 and swings negative, and one dealt at ordinal 2 swings positive. Crossed pairs
            // stay positive.
            const bool negative = pairing == GearPairing::BothNegative ||
                                  (pairing == GearPairing::Opposed && g == 1) ||
                                  (c.gears == 1 && gearOrdinal % 2 == 0);
            gear.distance = negative ? -distance : distance;
            // Only y swings draw on the start heights, just as takeSwingOff only takes heights off
            // for them.
            if (gear.axis == SwingAxis::Y) {
                const bool rareHeight = evenPick(gearOrdinal, gearPlaces, 7);
                gear.startHeight =
                    rareHeight ? takeRare(r.heights, 354.0f) : take(r.heights, 354.0f);
            }
            share.gears.push_back(gear);
        }
        shares.byLevel[level] = share;
    }
    return shares;
}

} // namespace

LevelShare shareOf(int level) {
    // A level designed again takes the place of its record, and so its share of the budgets.
    if (const LevelLayout* layout = findLevelLayout(level)) {
        return shareUsedBy(*layout);
    }
    // One level's share depends on what the levels before it took, so the whole game is dealt even
    // for a single answer.
    const GameShares shares = shareOutTheGame();
    const auto it = shares.byLevel.find(level);
    return it != shares.byLevel.end() ? it->second : LevelShare{};
}

} // namespace leveltools
