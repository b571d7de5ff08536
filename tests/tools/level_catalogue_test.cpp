// Holds every level record against the per-level facts of the level progression. Later level
// design must keep EveryRecordAgreesWithTheCatalogue green for all 150 levels.

#include "RecordCheck.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"
#include "play/levels/LevelTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using leveltools::catalogueViolations;

template <typename Values, typename Value> bool holds(const Values& values, Value v) {
    return std::find(std::begin(values), std::end(values), v) != std::end(values);
}

bool isParked(int level, const PlayerPlacement& player) {
    return parkedPlayerOf(level, player.index).has_value();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

std::vector<int> presentLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

// --- The records ---------------------------------------------------------------------------

TEST(LevelCatalogue, EveryRecordAgreesWithTheCatalogue) {
    std::vector<std::string> all;
    for (const int level : presentLevels()) {
        const auto violations = catalogueViolations(level, *findLevelLayout(level));
        all.insert(all.end(), violations.begin(), violations.end());
    }
    EXPECT_TRUE(all.empty()) << joined(all);
}

TEST(LevelCatalogue, TheFirstLevelAndTheLevelsGivenInFullHaveRecords) {
    for (const int level : {1, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150}) {
        EXPECT_NE(findLevelLayout(level), nullptr) << "level " << level;
    }
}

TEST(LevelCatalogue, LevelsOutsideTheProgressionHaveNoRecord) {
    for (const int level : {0, -1, 151, INT_MIN, INT_MAX}) {
        EXPECT_EQ(findLevelLayout(level), nullptr) << "level " << level;
    }
}

TEST(LevelCatalogue, LevelOneHundredFiftyReworksLevelFiftySix) {
    ASSERT_EQ(reworkSourceLevel(150), 56);
    const LevelLayout& reworked = *findLevelLayout(150);
    const LevelLayout& source = *findLevelLayout(56);
    EXPECT_EQ(reworked.ball, source.ball);
    EXPECT_EQ(reworked.goal, source.goal);
    EXPECT_EQ(reworked.stars, source.stars);
    ASSERT_EQ(reworked.players.size(), source.players.size());
    for (std::size_t i = 0; i < source.players.size(); ++i) {
        EXPECT_EQ(reworked.players[i].index, source.players[i].index) << "player " << i;
        EXPECT_EQ(reworked.players[i].position, source.players[i].position) << "player " << i;
        EXPECT_EQ(reworked.players[i].rotation, source.players[i].rotation) << "player " << i;
    }
    ASSERT_EQ(reworked.obstacles.size(), source.obstacles.size());
    for (std::size_t i = 0; i < source.obstacles.size(); ++i) {
        EXPECT_EQ(reworked.obstacles[i].position, source.obstacles[i].position);
    }
    ASSERT_TRUE(reworked.gate && source.gate);
    EXPECT_EQ(reworked.gate->gate, source.gate->gate);
    EXPECT_NE(reworked.gate->toggleSwitch, source.gate->toggleSwitch);
    EXPECT_FALSE(source.key || !source.opponents.empty() || !source.gears.empty());
    EXPECT_TRUE(reworked.key && reworked.opponents.size() == 1 && reworked.gears.size() == 1);
}

// A rework keeps between 5 of 27 and 30 of 33 of its source's placements, and the two levels the
// catalogue counts keep exactly that. Level 150, given in full, keeps all but its toggle switch.
TEST(LevelCatalogue, EveryReworkKeepsItsShareOfItsSourcesPlacements) {
    for (int level = reworkedLevels.first; level < reworkedLevels.last; ++level) {
        const LevelLayout* rework = findLevelLayout(level);
        const LevelLayout* source = findLevelLayout(reworkSourceLevel(level));
        if (rework == nullptr || source == nullptr) {
            continue;
        }
        const int kept = placementsKept(*rework, *source);
        const int of = static_cast<int>(placementsOf(*source).size());
        EXPECT_GE(kept * fewestKept.of, fewestKept.kept * of) << "level " << level;
        EXPECT_LE(kept * mostKept.of, mostKept.kept * of) << "level " << level;
        for (const KeptShare& end : {fewestKept, mostKept}) {
            if (level == end.level) {
                EXPECT_EQ(kept, end.kept) << "level " << level;
                EXPECT_EQ(of, end.of) << "level " << level;
            }
        }
    }
}

TEST(LevelCatalogue, PlacementsCountEachValueOnItsOwn) {
    const LevelLayout& one = *findLevelLayout(1);
    // Ball, goal, three stars, the player's position and rotation.
    EXPECT_EQ(placementsOf(one).size(), 7u);
    EXPECT_EQ(placementsKept(one, one), 7);
    LevelLayout turned = one;
    turned.players[0].rotation = 135.0f;
    turned.stars[2] = {800.0f, 488.0f};
    EXPECT_EQ(placementsKept(turned, one), 5);
    // Level 150 moves level 56's toggle switch and keeps the rest of its placements.
    EXPECT_EQ(placementsKept(*findLevelLayout(150), *findLevelLayout(56)),
              static_cast<int>(placementsOf(*findLevelLayout(56)).size()) - 1);
}

// The facts that only the whole progression can show; they hold once all 150 levels exist.
TEST(LevelCatalogue, TheWholeProgressionKeepsItsTotals) {
    if (presentLevels().size() != static_cast<std::size_t>(levelCount)) {
        GTEST_SKIP() << presentLevels().size() << " of " << levelCount << " levels designed";
    }
    int turnedOpponents = 0;
    int ySwings = 0;
    int xSwings = 0;
    int gateStarLevels = 0;
    std::map<float, int> distances;
    std::map<float, int> durations;
    std::map<float, int> yStarts;
    std::map<float, int> playerTurns;
    for (int level = 1; level <= levelCount; ++level) {
        const LevelLayout& layout = *findLevelLayout(level);
        for (const OpponentPlacement& opponent : layout.opponents) {
            turnedOpponents += opponent.rotation == turnedOpponentRotation ? 1 : 0;
        }
        for (const GearPlacement& gear : layout.gears) {
            if (!gear.swing) {
                continue;
            }
            ++(gear.swing->axis == SwingAxis::Y ? ySwings : xSwings);
            ++distances[std::fabs(gear.swing->distance)];
            ++durations[gear.swing->stepDuration];
            if (gear.swing->axis == SwingAxis::Y) {
                ++yStarts[gear.position.y];
            }
        }
        if (layout.gate && holds(layout.stars, layout.gate->gate)) {
            ++gateStarLevels;
        }
        for (const PlayerPlacement& player : layout.players) {
            if (!isParked(level, player)) {
                ++playerTurns[player.rotation];
            }
        }
    }
    EXPECT_EQ(turnedOpponents, turnedOpponentCount);
    EXPECT_EQ(ySwings, ySwingCount);
    EXPECT_EQ(xSwings, xSwingCount);
    EXPECT_EQ(gateStarLevels, gateLevelsWithStarOnGate);
    for (const CountedValue& c : swingDistanceCounts) {
        EXPECT_EQ(distances[c.value], c.count) << "swing distance " << c.value;
    }
    for (const CountedValue& c : stepDurationCounts) {
        EXPECT_EQ(durations[c.value], c.count) << "step duration " << c.value;
    }
    for (const CountedValue& c : ySwingStartHeightCounts) {
        EXPECT_EQ(yStarts[c.value], c.count) << "y swing start height " << c.value;
    }
    EXPECT_EQ(playerTurns[playerRotationPastFullTurn], 2);
    EXPECT_GT(playerTurns[playerRotations[0]], playerTurns[playerRotations[1]]);
    EXPECT_GT(playerTurns[playerRotations[1]], playerTurns[playerRotations[2]]);
}

// --- The check itself catches broken records -----------------------------------------------

struct BrokenRecord {
    const char* what;
    int level;
    std::function<void(LevelLayout&)> breakIt;
    const char* expectedFact;
};

void PrintTo(const BrokenRecord& broken, std::ostream* out) {
    *out << "level " << broken.level << " with " << broken.what;
}

class BrokenRecordTest : public testing::TestWithParam<BrokenRecord> {};

TEST_P(BrokenRecordTest, IsReportedWithItsLevelAndFact) {
    const BrokenRecord& broken = GetParam();
    LevelLayout layout = *findLevelLayout(broken.level);
    ASSERT_TRUE(catalogueViolations(broken.level, layout).empty());
    broken.breakIt(layout);
    const std::string report = joined(catalogueViolations(broken.level, layout));
    EXPECT_NE(report.find("level " + std::to_string(broken.level) + ": "), std::string::npos)
        << report;
    EXPECT_NE(report.find(broken.expectedFact), std::string::npos) << report;
}

const BrokenRecord brokenRecords[] = {
    {"an obstacle before their level", 8,
     [](LevelLayout& l) {
         l.obstacles = {{0, {500, 500}}};
     },
     "obstacles do not belong"},
    {"the key left out", 66, [](LevelLayout& l) { l.key.reset(); }, "key and goal lock belong"},
    {"one player too many", 41,
     [](LevelLayout& l) {
         l.players = {{0, {500, 100}, 315}, {1, {940, 110}, 135}, {2, {500, 400}, 225},
                      {3, {500, 630}, 135}, {4, {100, 630}, 315}, {5, {774, 630}, 225},
                      {6, {300, 300}, 225}};
     },
     "7 players inside the play area placed"},
    {"a parked player brought into play", 86, [](LevelLayout& l) { l.players[0].position.y = 470; },
     "players[0] is parked by the catalogue"},
    {"a player at 45 instead of 405", 1, [](LevelLayout& l) { l.players[0].rotation = 45; },
     "rotation 45 is not one of"},
    {"a star never placed", 8, [](LevelLayout& l) { l.stars[2] = {}; },
     "star 2 at (0, 0) lies outside"},
    {"block 2 turned the wrong way", 8, [](LevelLayout& l) { l.block2->rotation = 90; },
     "block 2 rotation 90"},
    {"an opponent turned upside down", 86, [](LevelLayout& l) { l.opponents[0].rotation = 180; },
     "rotation 180 is neither"},
    {"the opponent's shadow left unscaled", 86,
     [](LevelLayout& l) { l.opponents[0].shadowScale.reset(); }, "opponents[0] shadow scale none"},
    {"the goal lock shrunk with the goal", 86, [](LevelLayout& l) { l.goalLockScale = 0.5f; },
     "goal lock scale 0.5"},
    {"a gear in the wrong slot", 46, [](LevelLayout& l) { l.gears[0].slot = GearSlot::Second; },
     "belongs in the first slot"},
    {"a step duration not in use", 46,
     [](LevelLayout& l) { l.gears[0].swing->stepDuration = 1.25f; }, "step duration 1.25"},
    {"a swing distance not in use", 86, [](LevelLayout& l) { l.gears[0].swing->distance = 100; },
     "swing distance 100"},
    {"a y swing from a height not in use", 150, [](LevelLayout& l) { l.gears[0].position.y = 360; },
     "from height 360"},
    {"the fixed gear given a swing", 52,
     [](LevelLayout& l) {
         l.gears[1].swing = GearSwing{SwingAxis::Y, 250, 1};
     },
     "is the fixed gear"},
    {"two gears moving together", 96, [](LevelLayout& l) { l.gears[1].swing->distance = 350; },
     "move against each other"},
    {"an opponent index twice", 76, [](LevelLayout& l) { l.opponents[1].index = 0; },
     "opponents[0] is placed twice"},
};

INSTANTIATE_TEST_SUITE_P(LevelCatalogue, BrokenRecordTest, testing::ValuesIn(brokenRecords),
                         [](const testing::TestParamInfo<BrokenRecord>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// --- The catalogue's own data agrees with the counts it states -------------------------------

TEST(LevelCatalogueData, FamiliesPlaceTheStatedNumberOfLevelsFromTheirFirstLevel) {
    for (const FamilyLevels& family : pieceFamilies) {
        int count = 0;
        int previousLast = 0;
        for (const LevelRange& range : family.levels) {
            EXPECT_GT(range.first, previousLast) << family.name << ": ranges out of order";
            EXPECT_LE(range.first, range.last) << family.name;
            count += range.last - range.first + 1;
            previousLast = range.last;
        }
        EXPECT_EQ(count, family.levelCount) << family.name;
        EXPECT_EQ(family.levels.front().first, family.firstLevel) << family.name;
        EXPECT_LE(previousLast, levelCount) << family.name;
    }
}

TEST(LevelCatalogueData, CompositionsAgreeWithTheFamilies) {
    for (int level = 1; level <= levelCount; ++level) {
        const Composition c = compositionOfLevel(level);
        int parked = 0;
        for (const ParkedPlayer& p : parkedPlayers) {
            parked += p.level == level ? 1 : 0;
        }
        EXPECT_EQ(c.players + parked > 0, familyPlacedIn(PieceFamily::Players, level))
            << "level " << level;
        EXPECT_EQ(c.obstacles > 0, familyPlacedIn(PieceFamily::Obstacles, level))
            << "level " << level;
        EXPECT_EQ(c.opponents > 0, familyPlacedIn(PieceFamily::Opponents, level))
            << "level " << level;
        EXPECT_EQ(c.gears > 0, familyPlacedIn(PieceFamily::Gears, level)) << "level " << level;
        EXPECT_LE(c.players + parked, 8) << "level " << level;
        EXPECT_LE(c.obstacles, 4) << "level " << level;
        EXPECT_LE(c.opponents, 4) << "level " << level;
        EXPECT_LE(c.gears, 2) << "level " << level;
    }
    EXPECT_EQ(compositionOfLevel(51).players, 0);
}

TEST(LevelCatalogueData, GearFactsAddUp) {
    int oneGear = 0;
    int twoGears = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const int gears = compositionOfLevel(level).gears;
        oneGear += gears == 1 ? 1 : 0;
        twoGears += gears == 2 ? 1 : 0;
    }
    EXPECT_EQ(oneGear, oneGearLevelCount);
    EXPECT_EQ(twoGears, twoGearLevelCount);
    EXPECT_EQ(oneGear + 2 * twoGears, gearCount);
    EXPECT_EQ(swingingGearCount, gearCount - 1); // all but the fixed gear
    EXPECT_EQ(ySwingCount + xSwingCount, swingingGearCount);

    const auto total = [](const auto& counted) {
        int sum = 0;
        for (const CountedValue& c : counted) {
            sum += c.count;
        }
        return sum;
    };
    EXPECT_EQ(total(swingDistanceCounts), swingingGearCount);
    EXPECT_EQ(total(stepDurationCounts), swingingGearCount);
    EXPECT_EQ(total(ySwingStartHeightCounts), ySwingCount);

    for (const int level : secondSlotOnlyGearLevels) {
        EXPECT_EQ(compositionOfLevel(level).gears, 1) << "level " << level;
    }
    EXPECT_EQ(compositionOfLevel(fixedGear.level).gears, 2);
    for (const GearPairingOfLevel& entry : unopposedGearPairs) {
        EXPECT_EQ(compositionOfLevel(entry.level).gears, 2) << "level " << entry.level;
    }
    EXPECT_EQ(twoGearLevelCount - static_cast<int>(unopposedGearPairs.size()),
              opposedGearPairCount);
}

// The goal stands in every level, so its scale needs no family.
std::optional<PieceFamily> familyOfScaledPiece(ScaledPiece piece) {
    switch (piece) {
    case ScaledPiece::Obstacle:
        return PieceFamily::Obstacles;
    case ScaledPiece::Opponent:
    case ScaledPiece::OpponentShadow:
        return PieceFamily::Opponents;
    case ScaledPiece::GoalLock:
        return PieceFamily::Key;
    case ScaledPiece::Goal:
        return std::nullopt;
    }
    return std::nullopt;
}

TEST(LevelCatalogueData, SpecialPiecesBelongToLevelsOfTheirFamily) {
    for (const PieceScale& s : levelScales) {
        if (const auto family = familyOfScaledPiece(s.piece)) {
            EXPECT_TRUE(familyPlacedIn(*family, s.level)) << "scaled piece in level " << s.level;
        }
    }
    for (const Block2Turn& turn : block2Turns) {
        EXPECT_TRUE(familyPlacedIn(PieceFamily::Block2, turn.level)) << "level " << turn.level;
    }
    for (const PlayerRef& p : playersPastFullTurn) {
        EXPECT_GT(compositionOfLevel(p.level).players, 0) << "level " << p.level;
    }
    for (const ParkedPlayer& p : parkedPlayers) {
        EXPECT_TRUE(familyPlacedIn(PieceFamily::Players, p.level)) << "level " << p.level;
    }
    EXPECT_LE(gateLevelsWithStarOnGate, familyLevels(PieceFamily::Gate).levelCount);
}

// --- The tail's per-level tables -------------------------------------------------------------

TEST(LevelTables, LaunchDirectionsCountAsTabled) {
    std::map<LaunchDirection, int> counts;
    for (const LaunchDirection direction : levelLaunchDirections) {
        ++counts[direction];
    }
    EXPECT_EQ(counts[LaunchDirection::Up], 19);
    EXPECT_EQ(counts[LaunchDirection::Down], 40);
    EXPECT_EQ(counts[LaunchDirection::Left], 39);
    EXPECT_EQ(counts[LaunchDirection::Right], 52);
}

TEST(LevelTables, GoalRotationsCountAsTabled) {
    std::map<float, int> counts;
    for (const float rotation : levelGoalRotations) {
        ++counts[rotation];
    }
    EXPECT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[0.0f], 51);
    EXPECT_EQ(counts[90.0f], 38);
    EXPECT_EQ(counts[180.0f], 38);
    EXPECT_EQ(counts[-90.0f], 23);
}

struct LevelEntries {
    int level;
    LaunchDirection launch;
    float goalRotation;
    std::optional<int> helpPage;
};

// The levels given in full with their launch, goal rotation and help page, plus levels 1 and 4.
const LevelEntries tabledLevels[] = {
    {1, LaunchDirection::Up, 0, std::nullopt},
    {4, LaunchDirection::Down, -90, std::nullopt},
    {8, LaunchDirection::Right, 0, 1},
    {41, LaunchDirection::Down, 90, 2},
    {46, LaunchDirection::Right, 180, 6},
    {52, LaunchDirection::Right, 0, std::nullopt},
    {56, LaunchDirection::Left, 90, 3},
    {66, LaunchDirection::Right, 180, 4},
    {76, LaunchDirection::Left, 0, 5},
    {86, LaunchDirection::Right, 180, std::nullopt},
    {96, LaunchDirection::Left, 180, 7},
    {150, LaunchDirection::Left, 90, std::nullopt},
    // Outside the progression: the `Down` shot, an unturned goal, no help page.
    {0, LaunchDirection::Down, 0, std::nullopt},
    {151, LaunchDirection::Down, 0, std::nullopt},
    {-7, LaunchDirection::Down, 0, std::nullopt},
};

TEST(LevelTables, LookupsGiveEachLevelsEntries) {
    for (const LevelEntries& entry : tabledLevels) {
        EXPECT_EQ(launchDirectionForLevel(entry.level), entry.launch) << "level " << entry.level;
        EXPECT_EQ(goalRotationForLevel(entry.level), entry.goalRotation) << "level " << entry.level;
        EXPECT_EQ(helpPageForLevel(entry.level), entry.helpPage) << "level " << entry.level;
    }
}

TEST(LevelTables, OnlyTheSevenHelpLevelsHaveAPage) {
    std::set<int> pages;
    int levelsWithPage = 0;
    for (int level = 1; level <= levelCount; ++level) {
        if (const auto page = helpPageForLevel(level)) {
            ++levelsWithPage;
            pages.insert(*page);
        }
    }
    EXPECT_EQ(levelsWithPage, 7);
    EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
