/*
 * Answers questions about a level by its number from constant tables, and turns a level record
 * into a list of named text values so that two records can be compared. Level numbers start at 1.
 * Range tables are tested with both ends included, the composition table is indexed directly, and
 * the sparse tables are searched row by row, where a missing row means the ordinary case. The
 * tables overlap on purpose, so a change to one level usually has to be made in several of them.
 * Comparing records goes through placementsOf, whose text output placementsKept matches entry by
 * entry.
 */
#include "play/levels/LevelCatalogue.h"

#include <algorithm>
#include <cstdio>

namespace {

// Both ends belong to the range, so a single level is written with the same number twice, as in
// {11, 11}.
constexpr bool inRange(LevelRange range, int level) {
    return level >= range.first && level <= range.last;
}

// Guards the composition table, which is read at level - 1: level 0 would otherwise index before
// its start.
bool isLevel(int level) {
    return level >= 1 && level <= levelCount;
}

// clang-format off
constexpr LevelRange playerLevels[] = {{1, 50}, {52, 150}};
// The lengths 3 + 2 + 3 give the 8 levels stated for this family in pieceFamilies; a range edited
// here needs that number changed too.
constexpr LevelRange block2Levels[] = {{8, 10}, {12, 13}, {15, 17}};
// Levels 13 and 15 are also in block2Levels, so the two blocks do not exclude each other.
constexpr LevelRange block1Levels[] = {{11, 11}, {13, 15}};
// A level belongs here exactly when its second number in levelCompositions is above zero. Level
// 138, with {6, 0, 0, 2}, is therefore the gap between {137, 137} and {139, 150}.
constexpr LevelRange obstacleLevels[] = {
    {18, 45}, {47, 67}, {69, 69}, {71, 89}, {91, 93}, {95, 104}, {106, 107}, {109, 111},
    {113, 115}, {117, 131}, {133, 135}, {137, 137}, {139, 150}};
constexpr LevelRange opponentLevels[] = {
    {41, 45}, {47, 51}, {53, 55}, {57, 60}, {64, 64}, {69, 69}, {72, 77}, {79, 83}, {86, 86},
    {88, 91}, {93, 95}, {99, 99}, {102, 103}, {105, 105}, {107, 108}, {112, 113}, {115, 118},
    {120, 121}, {123, 126}, {130, 134}, {137, 137}, {140, 140}, {142, 142}, {145, 150}};
// Tied in the same way to the fourth number in levelCompositions: levels 76 and 77 have 0 gears
// there and are left out here.
constexpr LevelRange gearLevels[] = {
    {46, 55}, {59, 62}, {64, 65}, {67, 71}, {73, 75}, {78, 150}};
constexpr LevelRange gateLevels[] = {
    {56, 65}, {81, 91}, {93, 95}, {97, 98}, {100, 106}, {108, 131}, {133, 133}, {135, 150}};
// The gap at 141 agrees with that level's record, which has a gate but sets no key.
constexpr LevelRange keyLevels[] = {
    {66, 75}, {81, 95}, {97, 109}, {111, 140}, {142, 150}};
constexpr LevelRange magnetLevels[] = {
    {76, 80}, {92, 95}, {99, 99}, {105, 109}, {111, 120}, {122, 125}, {128, 134}, {137, 138},
    {146, 146}};
constexpr LevelRange blockerLevels[] = {
    {96, 102}, {104, 104}, {106, 110}, {113, 113}, {118, 119}, {121, 122}, {124, 124},
    {126, 127}, {129, 130}, {132, 132}, {135, 136}, {138, 138}, {141, 141}, {146, 146}};
// clang-format on

} // namespace

// The first level and the level count are written by hand and must follow from the ranges beside
// them. For the gate, 10 + 11 + 3 + 2 + 7 + 24 + 1 + 16 makes 74, and its first range starts at
// 56.
const std::array<FamilyLevels, 10> pieceFamilies = {{
    {PieceFamily::Players, "players", 1, 149, playerLevels},
    {PieceFamily::Block2, "block 2", 8, 8, block2Levels},
    {PieceFamily::Block1, "block 1", 11, 4, block1Levels},
    {PieceFamily::Obstacles, "obstacles", 18, 121, obstacleLevels},
    {PieceFamily::Opponents, "opponents", 41, 70, opponentLevels},
    {PieceFamily::Gears, "gears", 46, 97, gearLevels},
    {PieceFamily::Gate, "gate and toggle switch", 56, 74, gateLevels},
    {PieceFamily::Key, "key and goal lock", 66, 77, keyLevels},
    {PieceFamily::Magnet, "magnet", 76, 39, magnetLevels},
    {PieceFamily::Blocker, "blocker", 96, 29, blockerLevels},
}};

// The search result is dereferenced without a test for the end, which relies on every PieceFamily
// value having a row in pieceFamilies. A new enumerator needs its row added together with it.
const FamilyLevels& familyLevels(PieceFamily family) {
    return *std::find_if(pieceFamilies.begin(), pieceFamilies.end(),
                         [family](const FamilyLevels& f) { return f.family == family; });
}

// One matching range is enough. The gate in level 96 gives false, because {93, 95} ends before it
// and {97, 98} starts after it. Numbers outside 1 to 150 give false for every family.
bool familyPlacedIn(PieceFamily family, int level) {
    const auto& ranges = familyLevels(family).levels;
    return std::any_of(ranges.begin(), ranges.end(),
                       [level](LevelRange range) { return inRange(range, level); });
}

// clang-format off
const std::array<Composition, levelCount> levelCompositions = {{
    {1, 0, 0, 0}, {3, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}, {6, 0, 0, 0}, //   1-5
    {7, 0, 0, 0}, {7, 0, 0, 0}, {4, 0, 0, 0}, {7, 0, 0, 0}, {5, 0, 0, 0}, //   6-10
    {5, 0, 0, 0}, {7, 0, 0, 0}, {5, 0, 0, 0}, {7, 0, 0, 0}, {5, 0, 0, 0}, //  11-15
    {7, 0, 0, 0}, {6, 0, 0, 0}, {3, 3, 0, 0}, {7, 2, 0, 0}, {7, 2, 0, 0}, //  16-20
    {5, 4, 0, 0}, {8, 2, 0, 0}, {7, 3, 0, 0}, {6, 2, 0, 0}, {8, 2, 0, 0}, //  21-25
    {6, 2, 0, 0}, {4, 3, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}, {4, 4, 0, 0}, //  26-30
    {5, 2, 0, 0}, {6, 2, 0, 0}, {6, 4, 0, 0}, {5, 3, 0, 0}, {7, 2, 0, 0}, //  31-35
    {6, 4, 0, 0}, {8, 2, 0, 0}, {6, 3, 0, 0}, {6, 3, 0, 0}, {8, 3, 0, 0}, //  36-40
    {6, 1, 2, 0}, {7, 2, 2, 0}, {7, 1, 1, 0}, {7, 2, 2, 0}, {8, 2, 4, 0}, //  41-45
    {5, 0, 0, 1}, {5, 2, 2, 1}, {6, 4, 1, 1}, {7, 2, 1, 1}, {7, 2, 2, 1}, //  46-50
    {0, 4, 2, 2}, {6, 1, 0, 2}, {6, 2, 3, 1}, {8, 2, 2, 1}, {5, 1, 3, 2}, //  51-55
    {7, 2, 0, 0}, {6, 3, 3, 0}, {7, 2, 1, 0}, {5, 4, 4, 1}, {5, 2, 3, 1}, //  56-60
    {7, 2, 0, 1}, {7, 2, 0, 1}, {5, 4, 0, 0}, {5, 1, 2, 1}, {7, 2, 0, 2}, //  61-65
    {1, 3, 0, 0}, {6, 2, 0, 1}, {6, 0, 0, 2}, {5, 2, 1, 2}, {4, 0, 0, 2}, //  66-70
    {8, 2, 0, 1}, {6, 2, 4, 0}, {6, 2, 3, 1}, {7, 1, 1, 2}, {6, 1, 2, 2}, //  71-75
    {5, 1, 4, 0}, {8, 1, 4, 0}, {5, 2, 0, 2}, {5, 3, 2, 2}, {5, 3, 3, 1}, //  76-80
    {5, 3, 2, 1}, {8, 2, 1, 1}, {8, 1, 3, 1}, {7, 2, 0, 1}, {8, 2, 0, 1}, //  81-85
    {5, 3, 1, 1}, {7, 2, 0, 2}, {5, 1, 4, 1}, {7, 1, 1, 1}, {7, 0, 2, 2}, //  86-90
    {6, 3, 2, 2}, {5, 2, 0, 2}, {6, 2, 2, 1}, {5, 0, 4, 1}, {5, 4, 2, 2}, //  91-95
    {5, 1, 0, 2}, {7, 1, 0, 2}, {6, 1, 0, 2}, {5, 3, 2, 1}, {6, 1, 0, 2}, //  96-100
    {7, 1, 0, 2}, {7, 2, 1, 2}, {5, 2, 1, 2}, {6, 2, 0, 2}, {6, 0, 4, 1}, // 101-105
    {6, 1, 0, 2}, {6, 2, 3, 1}, {6, 0, 1, 2}, {7, 1, 0, 2}, {6, 1, 0, 2}, // 106-110
    {5, 2, 0, 2}, {7, 0, 4, 1}, {6, 1, 2, 2}, {5, 2, 0, 2}, {7, 2, 2, 1}, // 111-115
    {7, 0, 2, 2}, {6, 1, 2, 1}, {4, 1, 4, 1}, {6, 1, 0, 2}, {5, 3, 1, 2}, // 116-120
    {8, 1, 1, 1}, {7, 1, 0, 1}, {8, 1, 3, 1}, {8, 1, 1, 1}, {6, 2, 3, 1}, // 121-125
    {6, 3, 2, 1}, {5, 2, 0, 2}, {6, 2, 0, 2}, {7, 2, 0, 1}, {5, 1, 1, 2}, // 126-130
    {5, 1, 2, 2}, {7, 0, 2, 2}, {5, 2, 1, 1}, {6, 2, 4, 1}, {7, 1, 0, 1}, // 131-135
    {6, 0, 0, 2}, {5, 2, 1, 2}, {6, 0, 0, 2}, {6, 1, 0, 1}, {5, 1, 3, 1}, // 136-140
    {7, 1, 0, 2}, {6, 1, 3, 1}, {5, 4, 0, 1}, {6, 2, 0, 1}, {7, 1, 1, 2}, // 141-145
    {5, 2, 2, 1}, {5, 4, 4, 1}, {7, 2, 1, 1}, {6, 3, 3, 1}, {7, 2, 1, 1}, // 146-150
}};
// clang-format on

Composition compositionOfLevel(int level) {
    // Level 137 reads index 136, {5, 2, 1, 2}, which matches the 5 players, 2 obstacles, 1
    // opponent and 2 gears of its record.
    return isLevel(level) ? levelCompositions[level - 1] : Composition{};
}

const std::array<ParkedPlayer, 20> parkedPlayers = {{
    {9, 7, ParkedAt::High},      {10, 5, ParkedAt::High},  {11, 0, ParkedAt::High},
    {11, 6, ParkedAt::FarRight}, {12, 0, ParkedAt::High},  {13, 0, ParkedAt::High},
    {13, 6, ParkedAt::High},     {14, 1, ParkedAt::High},  {16, 3, ParkedAt::High},
    {17, 3, ParkedAt::High},     {32, 4, ParkedAt::High},  {38, 4, ParkedAt::High},
    {38, 5, ParkedAt::High},     {42, 7, ParkedAt::High},  {48, 3, ParkedAt::High},
    {50, 3, ParkedAt::High},     {86, 0, ParkedAt::High},  {86, 2, ParkedAt::High},
    {120, 0, ParkedAt::High},    {120, 2, ParkedAt::High},
}};

// Level and index must both match, since levels 11, 13, 38, 86 and 120 each have two parked
// players. An empty result means the player is not listed as parked.
std::optional<ParkedAt> parkedPlayerOf(int level, int index) {
    for (const ParkedPlayer& parked : parkedPlayers) {
        if (parked.level == level && parked.index == index) {
            return parked.where;
        }
    }
    return std::nullopt;
}

const std::array<PlayerRef, 2> playersPastFullTurn = {{{91, 1}, {115, 1}}};

const std::array<Block2Turn, 3> block2Turns = {{{8, -90.0f}, {10, -90.0f}, {13, 90.0f}}};

// Empty covers two cases: a level that places block 2 unturned, such as 9, and a level without
// block 2. Use familyPlacedIn to tell them apart.
std::optional<float> block2RotationOfLevel(int level) {
    for (const Block2Turn& turn : block2Turns) {
        if (turn.level == level) {
            return turn.rotation;
        }
    }
    return std::nullopt;
}

// The goal and its lock are scaled by separate rows, so resizing both takes two entries. Their
// index stays 0, the default that tabledScale searches for.
const std::array<PieceScale, 24> levelScales = {{
    {29, ScaledPiece::Obstacle, 0, 0.9f},
    // Level 86 shrinks the goal but not the lock on it.
    {86, ScaledPiece::Goal, 0, 0.5f},
    {86, ScaledPiece::Opponent, 0, 0.6f},
    {86, ScaledPiece::OpponentShadow, 0, 0.6f},
    {115, ScaledPiece::Goal, 0, 0.6f},
    {115, ScaledPiece::GoalLock, 0, 0.6f},
    {116, ScaledPiece::Goal, 0, 0.5f},
    {116, ScaledPiece::GoalLock, 0, 0.5f},
    {120, ScaledPiece::Goal, 0, 0.6f},
    {120, ScaledPiece::GoalLock, 0, 0.6f},
    {120, ScaledPiece::Opponent, 0, 0.6f},
    {120, ScaledPiece::OpponentShadow, 0, 0.6f},
    {123, ScaledPiece::Goal, 0, 0.6f},
    {123, ScaledPiece::GoalLock, 0, 0.6f},
    {124, ScaledPiece::Goal, 0, 0.6f},
    {124, ScaledPiece::GoalLock, 0, 0.6f},
    {125, ScaledPiece::Goal, 0, 0.6f},
    {125, ScaledPiece::GoalLock, 0, 0.6f},
    {126, ScaledPiece::Goal, 0, 0.6f},
    {126, ScaledPiece::GoalLock, 0, 0.6f},
    {134, ScaledPiece::Goal, 0, 0.6f},
    {134, ScaledPiece::GoalLock, 0, 0.6f},
    {140, ScaledPiece::Goal, 0, 0.6f},
    {140, ScaledPiece::GoalLock, 0, 0.6f},
}};

// An empty result means the level leaves that piece's scale alone: level 140 gives 0.6 for the
// goal lock, level 86 gives nothing.
std::optional<float> tabledScale(int level, ScaledPiece piece, int index) {
    for (const PieceScale& entry : levelScales) {
        if (entry.level == level && entry.piece == piece && entry.index == index) {
            return entry.scale;
        }
    }
    return std::nullopt;
}

// Counts are by size without sign, so the two uses of 380 are -380 in level 148 and 380 in level
// 149. The counts add up to 140, swingingGearCount.
const std::array<CountedValue, 7> swingDistanceCounts = {{
    {250, 116},
    {350, 9},
    {150, 5},
    {300, 5},
    {280, 2},
    {380, 2},
    {200, 1},
}};

// These also add up to 140, one duration per swing. The three at 3.0 are the second gear of level
// 141 and the gears of levels 148 and 149.
const std::array<CountedValue, 4> stepDurationCounts = {{
    {1.0f, 107},
    {2.0f, 22},
    {1.5f, 8},
    {3.0f, 3},
}};

// Only swings along y are counted, so the sum is 107, ySwingCount; the 420 is level 148.
const std::array<CountedValue, 5> ySwingStartHeightCounts = {{
    {354, 100},
    {350, 3},
    {384, 2},
    {304, 1},
    {420, 1},
}};

// These 9 and the 35 of opposedGearPairCount make up the 44 two-gear levels. Level 141 is
// BothNegative because both gears start with -250 along x and differ only in duration, 2 against
// 3.
const std::array<GearPairingOfLevel, 9> unopposedGearPairs = {{
    {51, GearPairing::BothPositive},
    {52, GearPairing::SecondFixed},
    {55, GearPairing::BothPositive},
    {65, GearPairing::BothNegative},
    {101, GearPairing::CrossedAxes},
    {103, GearPairing::CrossedAxes},
    {104, GearPairing::CrossedAxes},
    {141, GearPairing::BothNegative},
    {145, GearPairing::CrossedAxes},
}};

// Opposed is also the answer for levels with one gear or none, such as 139, so the result means
// something only once the level is known to have two gears.
GearPairing gearPairingOfLevel(int level) {
    for (const GearPairingOfLevel& entry : unopposedGearPairs) {
        if (entry.level == level) {
            return entry.pairing;
        }
    }
    return GearPairing::Opposed;
}

namespace {

// %g keeps six significant digits and drops trailing zeros, so 250 becomes "250" and 0.6f becomes
// "0.6". Placements are compared as this text, so float noise beyond those digits does not make
// two values differ.
std::string valueText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string valueText(engine::Vec2 p) {
    return valueText(p.x) + "," + valueText(p.y);
}

bool parkedOrOutside(engine::Vec2 p) {
    return !insidePlayArea(p);
}

} // namespace

// Builds one entry per placement, in a fixed order. Pieces are named by the index in their record
// rather than their place in the list, so reordering a list changes no name.
std::vector<Placement> placementsOf(const LevelLayout& layout) {
    std::vector<Placement> out;
    const auto add = [&out](std::string what, std::string value) {
        out.push_back({std::move(what), std::move(value)});
    };
    add("ball position", valueText(layout.ball));
    add("goal position", valueText(layout.goal));
    if (layout.goalScale) {
        add("goal scale", valueText(*layout.goalScale));
    }
    if (layout.goalLockScale) {
        add("goal lock scale", valueText(*layout.goalLockScale));
    }
    // Stars have no index of their own and are named by array position, so swapping two stars
    // makes both count as changed.
    for (int i = 0; i < 3; ++i) {
        add("star " + std::to_string(i) + " position", valueText(layout.stars[i]));
    }
    for (const PlayerPlacement& p : layout.players) {
        // Only players are filtered by position. A gear outside the play area, such as the fixed
        // one of level 52 at x 9700, is still listed.
        if (parkedOrOutside(p.position)) {
            continue;
        }
        const std::string name = "player " + std::to_string(p.index);
        add(name + " position", valueText(p.position));
        add(name + " rotation", valueText(p.rotation));
    }
    for (const ObstaclePlacement& o : layout.obstacles) {
        const std::string name = "obstacle " + std::to_string(o.index);
        add(name + " position", valueText(o.position));
        if (o.scale) {
            add(name + " scale", valueText(*o.scale));
        }
    }
    for (const OpponentPlacement& o : layout.opponents) {
        const std::string name = "opponent " + std::to_string(o.index);
        add(name + " position", valueText(o.position));
        if (o.rotation) {
            add(name + " rotation", valueText(*o.rotation));
        }
        if (o.scale) {
            add(name + " scale", valueText(*o.scale));
        }
        if (o.shadowScale) {
            add(name + " shadow scale", valueText(*o.shadowScale));
        }
    }
    if (layout.block1) {
        add("block 1 position", valueText(*layout.block1));
    }
    if (layout.block2) {
        add("block 2 position", valueText(layout.block2->position));
        if (layout.block2->rotation) {
            add("block 2 rotation", valueText(*layout.block2->rotation));
        }
    }
    // Two entries, so a rework that moves only the switch still keeps the gate.
    if (layout.gate) {
        add("gate position", valueText(layout.gate->gate));
        add("toggle switch position", valueText(layout.gate->toggleSwitch));
    }
    if (layout.key) {
        add("key position", valueText(*layout.key));
    }
    if (layout.magnet) {
        add("magnet position", valueText(*layout.magnet));
    }
    if (layout.blocker) {
        add("blocker position", valueText(*layout.blocker));
    }
    for (const GearPlacement& g : layout.gears) {
        const std::string name = g.slot == GearSlot::First ? "gear 1" : "gear 2";
        add(name + " position", valueText(g.position));
        // Axis, distance and duration form one value such as "x,-250,2", so a change to any of
        // them loses the whole swing. A gear without a swing adds only its position.
        if (g.swing) {
            add(name + " swing", std::string(g.swing->axis == SwingAxis::X ? "x" : "y") + "," +
                                     valueText(g.swing->distance) + "," +
                                     valueText(g.swing->stepDuration));
        }
    }
    return out;
}

// Counts from the source's side: pieces the rework adds, such as the key of level 150, neither
// raise nor lower the result. Swapping the arguments gives the same count as long as no name
// repeats within a record, but the total to measure it against is the source's.
int placementsKept(const LevelLayout& rework, const LevelLayout& source) {
    const std::vector<Placement> mine = placementsOf(rework);
    int kept = 0;
    for (const Placement& p : placementsOf(source)) {
        // Equality covers name and value together, so the same coordinates under another piece or
        // index do not count as kept.
        kept += std::find(mine.begin(), mine.end(), p) != mine.end() ? 1 : 0;
    }
    return kept;
}
