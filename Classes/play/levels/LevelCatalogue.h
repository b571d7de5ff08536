#pragma once

#include "play/PlayArea.h"
#include "play/levels/LevelLayout.h"

#include "engine/math/Vec2.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What every level holds, as fixed by the level progression: the families each level places,
// how many pieces of each, the parked players, the rotations and scales in use and the gear
// values. A layout record must agree with all of it; the catalogue check holds every record
// against these facts.

struct LevelRange {
    int first = 0;
    int last = 0;
};

// Pieces are placed a whole family at a time: a family's pieces stay parked in every level that
// does not list it.
enum class PieceFamily {
    Players,
    Block2,
    Block1,
    Obstacles,
    Opponents,
    Gears,
    Gate,
    Key,
    Magnet,
    Blocker
};

struct FamilyLevels {
    PieceFamily family = PieceFamily::Players;
    const char* name = "";
    int firstLevel = 0;
    int levelCount = 0; // how many levels place the family
    std::span<const LevelRange> levels{};
};

// In the order the families are introduced.
extern const std::array<FamilyLevels, 10> pieceFamilies;

const FamilyLevels& familyLevels(PieceFamily family);
bool familyPlacedIn(PieceFamily family, int level);

// The pieces a level places: players inside the play area (parked ones not counted), obstacles,
// opponents and gears.
struct Composition {
    int players = 0;
    int obstacles = 0;
    int opponents = 0;
    int gears = 0;
};

extern const std::array<Composition, levelCount> levelCompositions;

// Outside the play area: the zero composition.
Composition compositionOfLevel(int level);

// Some records park a player far outside the play area instead of leaving it out.
enum class ParkedAt {
    High,    // at a height of parkedPlayerMinHeight or more
    FarRight // at x parkedPlayerFarRightX
};

struct ParkedPlayer {
    int level = 0;
    int index = 0;
    ParkedAt where = ParkedAt::High;
};

extern const std::array<ParkedPlayer, 20> parkedPlayers;

std::optional<ParkedAt> parkedPlayerOf(int level, int index);

// A player inside the play area takes one of these, most frequent first.
inline constexpr std::array<float, 3> playerRotations = {225.0f, 135.0f, 315.0f};

// The fourth playable rotation, reached by the quarter turns after 315. Held as 405, not 45: the
// rules treat 45 as a rotation that sends every ball back. Only these players start at it.
struct PlayerRef {
    int level = 0;
    int index = 0;
};
inline constexpr float playerRotationPastFullTurn = 405.0f;
extern const std::array<PlayerRef, 2> playersPastFullTurn;

// The parked players of the block levels carry rotations no playable player has.
inline constexpr LevelRange earlyParkedPlayerLevels = {9, 17};
inline constexpr std::array<float, 4> earlyParkedPlayerRotations = {0.0f, 90.0f, 180.0f, 270.0f};

inline constexpr float turnedOpponentRotation = 90.0f;
inline constexpr int turnedOpponentCount = 32;

struct Block2Turn {
    int level = 0;
    float rotation = 0.0f;
};
// Every other level leaves block 2 unturned; block 1 is never turned.
extern const std::array<Block2Turn, 3> block2Turns;
std::optional<float> block2RotationOfLevel(int level);

// Pieces whose scale a level changes; every other piece keeps the set-up's.
enum class ScaledPiece {
    Obstacle,       // `obstacles`[index]
    Opponent,       // `opponents`[index]
    OpponentShadow, // `opponentShadows`[index]
    Goal,           // `goal` and `goalShadow`
    GoalLock        // `goalLock` and `goalLockShadow`
};

struct PieceScale {
    int level = 0;
    ScaledPiece piece = ScaledPiece::Goal;
    int index = 0;
    float scale = 1.0f;
};

extern const std::array<PieceScale, 24> levelScales;
std::optional<float> tabledScale(int level, ScaledPiece piece, int index = 0);

// Gears.
inline constexpr int oneGearLevelCount = 53;
inline constexpr int twoGearLevelCount = 44;
inline constexpr int gearCount = 141;
inline constexpr int swingingGearCount = 140;
inline constexpr int ySwingCount = 107;
inline constexpr int xSwingCount = 33;

// Their only gear is in the second slot; the first stays empty.
inline constexpr std::array<int, 2> secondSlotOnlyGearLevels = {105, 129};

// The one gear without a swing: it spins where the ball never comes.
struct FixedGear {
    int level = 0;
    GearSlot slot = GearSlot::First;
    engine::Vec2 position{};
};
inline constexpr FixedGear fixedGear = {52, GearSlot::Second, {9700, 354}};

struct CountedValue {
    float value = 0.0f;
    int count = 0;
};

// How many swings use each value; every swing uses one of them.
extern const std::array<CountedValue, 7> swingDistanceCounts; // |d|
extern const std::array<CountedValue, 4> stepDurationCounts;
extern const std::array<CountedValue, 5> ySwingStartHeightCounts;

// How the two gears of a two-gear level move relative to each other.
enum class GearPairing {
    Opposed,      // same axis, first steps of opposite signs
    BothPositive, // same axis, both first steps positive, different step durations
    BothNegative, // same axis, both first steps negative, different step durations
    CrossedAxes,  // one swings along x, the other along y
    SecondFixed   // the second gear does not swing
};
struct GearPairingOfLevel {
    int level = 0;
    GearPairing pairing = GearPairing::Opposed;
};
inline constexpr int opposedGearPairCount = 35;
// The two-gear levels whose gears do not simply move against each other.
extern const std::array<GearPairingOfLevel, 9> unopposedGearPairs;
GearPairing gearPairingOfLevel(int level);

// Of the gate levels, how many put one star exactly on the gate.
inline constexpr int gateLevelsWithStarOnGate = 48;

// The last levels rework earlier ones in reverse order, keeping many of their placements.
inline constexpr LevelRange reworkedLevels = {106, 150};
constexpr int reworkSourceLevel(int level) {
    return 206 - level;
}

// What a rework keeps of the level it reworks, counted placement by placement. One placement is
// one of these, each counted on its own: the ball's position; the goal's position, its scale and
// its lock's scale where the record gives them; each star's position; for each player inside the
// play area its position and its rotation; for each obstacle its position and its scale; for each
// opponent its position, its rotation, its scale and its shadow's scale; block 1's position;
// block 2's position and its rotation; the gate's position; the toggle switch's position; the
// key's, the magnet's and the blocker's positions; for each gear slot the gear's position and its
// swing (axis, distance and step duration together). Parked players are not counted, and a value
// the record leaves out is no placement. A placement is kept when the rework has the same
// placement (same piece, same index or slot) with the same value.
struct Placement {
    std::string what; // "player 3 rotation", "gear 1 position", ...
    std::string value;
    bool operator==(const Placement&) const = default;
};

std::vector<Placement> placementsOf(const LevelLayout& layout);
int placementsKept(const LevelLayout& rework, const LevelLayout& source);

// The two ends of the range that every rework keeps of its source, as fractions.
struct KeptShare {
    int level = 0;
    int kept = 0;
    int of = 0;
};
inline constexpr KeptShare fewestKept = {146, 5, 27};
inline constexpr KeptShare mostKept = {123, 30, 33};
