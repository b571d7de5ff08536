#pragma once

#include "play/PlayerTurnTable.h"
#include "play/levels/LevelLayout.h"

#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A fast model of the play scene's rules on one layout, for searching many layouts: the ball's
// flight frame by frame against the pieces' boxes, with the contacts and the per-frame rules the
// play scene has, but without a scene graph, textures or sound. It only proposes: whatever it
// finds is played through the real play scene before anyone trusts it, and a test holds the
// model to the real game on every stored script.
namespace leveltools::board {

inline constexpr int maxPlayers = 8;

// A box centred on a point, by its half extents.
struct Box {
    engine::Vec2 centre{};
    engine::Vec2 half{};
};

// What the ball met in the flight, in the order it happened.
enum class EventKind {
    Player,   // turned or sent back by a player
    Obstacle, // sent back by an obstacle
    Block,    // sent back by a block, the goal lock or the solid blocker
    Gate,     // sent back by the closed gate
    Star,
    Key,
    Magnet,
    Toggle,
    Goal,
    Opponent,
    Gear
};

struct Event {
    long frame = 0;
    EventKind kind = EventKind::Player;
    int index = 0; // the player, obstacle or star
    Direction in = Direction::Up;
    Direction out = Direction::Up;
};

// The pieces of a layout as the rules see them: bodies for the contacts, image boxes for the
// rules decided by overlap. Built once per layout.
struct Board {
    int level = 1;
    Direction launch = Direction::Up;
    float goalRotation = 0.0f;
    bool helpPage = false;

    engine::Vec2 ball{};
    int playerCount = 0;                            // players inside the play area
    std::array<int, maxPlayers> playerIndex{};      // the record's index of each
    std::array<engine::Vec2, maxPlayers> players{}; // their places
    std::array<int, maxPlayers> startRotation{};    // 0..3 on 135, 225, 315, 405; -1 other
    std::vector<Box> obstacleBodies;
    std::vector<Box> obstacleImages;
    std::vector<int> obstacleIndex;
    std::vector<Box> blockBodies; // block 1, block 2
    std::vector<Box> opponentBodies;
    std::array<Box, 3> starBodies{};
    std::array<std::optional<Box>, 3> starAreaBodies{}; // the magnet's second areas
    Box goalBody{};
    std::optional<Box> goalLockBody{};
    std::optional<Box> gateBody{};
    std::optional<Box> toggleImage{};
    std::optional<engine::Vec2> key{};
    std::optional<float> keyAreaHalfAfterMagnet{}; // the key's second area, put on the key
    std::optional<engine::Vec2> magnet{};
    std::optional<Box> blockerBody{};
    std::vector<GearPlacement> gears;
    // Every placed piece a route can meet, for the share of the board the route takes part in.
    int placedPieces = 0;

    static Board of(int level, const LevelLayout& layout);
};

// A player's rotation as the index of its place in the quarter-turn cycle 135, 225, 315, 405.
inline constexpr int otherRotation = -1;
int rotationIndexOf(float rotation);
float rotationOfIndex(int index);
// Quarter turns from one index to another.
inline int turnsBetween(int from, int to) {
    return (to - from + 4) % 4;
}
Direction headingAfter(int rotationIndex, Direction in);

enum class Ending { None, Won, Crashed, Blasted, Lost, TimedOut, Looped };

// Everything of an attempt that changes while the ball flies; copied to branch a search.
struct Flight {
    long frame = 0; // the last frame played; the play scene's first frame is 1
    long shotFrame = 0;
    float ballScale = 1.0f;
    engine::Vec2 at{};
    Direction heading = Direction::Up;
    bool shot = false;
    std::array<int, maxPlayers> rotation{};
    std::array<long, maxPlayers> lastVisitFrame{};
    std::array<int, maxPlayers> visits{};
    std::uint32_t overlapping = 0; // the bodies the ball overlaps now, for contacts that begin
    std::uint32_t starsMask = 0;
    std::uint32_t piecesMet = 0; // placed pieces whose image the ball's box has met
    bool keyTaken = false;
    long lockLeavesAt = 0; // the frame whose action step takes the goal lock away
    bool magnetTaken = false;
    bool toggleOn = false;
    long toggleLockedUntil = 0;
    long bounceLockedUntil = 0;
    long blockerArmsAt = 0; // 0: not crossed
    bool blockerSolid = false;
    int encounters = 0;
    Ending ending = Ending::None;
};

// A visit waiting for its player's rotation: the flight stopped as the ball met the player.
struct Visit {
    int player = 0; // in the board's order
    Direction in = Direction::Up;
    long frame = 0;
    int visit = 0; // how many times the ball met this player before
};

struct FlightOptions {
    bool gears = true; // off: the board without its gears, to find routes before timing them
    long frameLimit = 60 * 60;
    bool recordEvents = false;
};

// Plays frames until the ball meets a player (returned, with the flight stopped just before the
// turn) or the attempt ends (nullopt; the ending is in the flight).
class Simulator {
public:
    explicit Simulator(const Board& board);

    // Before the shot: the players at their start rotations, the ball at rest.
    Flight start() const;
    // Shoots at `shotFrame`; the frames before it only move the gears and the idle pulse.
    void shoot(Flight& flight, long shotFrame, const FlightOptions& options) const;
    std::optional<Visit> flyToNextVisit(Flight& flight, const FlightOptions& options,
                                        std::vector<Event>* events = nullptr) const;
    // The player of `visit` at `rotationIndex` turns or sends back the ball.
    void resolveVisit(Flight& flight, const Visit& visit, int rotationIndex,
                      std::vector<Event>* events = nullptr) const;

    // True when a gear's image box reaches the ball's small probe at `frame` with the ball at
    // `at`.
    bool gearReaches(long frame, engine::Vec2 at) const;

    const Board& board() const { return board_; }

private:
    bool stepFrame(Flight& flight, const FlightOptions& options, std::optional<Visit>& visit,
                   std::vector<Event>* events) const;

    float gearHalfAt(long frame) const;
    float keyHalfAt(long frame) const;

    const Board& board_;
    // The turning gears' and the wobbling key's image boxes, a frame each, worked out once: the
    // searches play thousands of flights on one board.
    std::vector<float> gearHalfByFrame_;
    std::vector<float> keyHalfByFrame_;
};

// A tap at a frame on one of the board's players, on the ball (the shot) or on nothing.
inline constexpr int ballTapped = -1;
inline constexpr int nothingTapped = -2;
struct ModelTap {
    long frame = 0;
    int player = ballTapped;
};

// A player the ball met, and the rotation it met the ball with.
struct Meeting {
    int player = 0;
    int visit = 0; // how many times the ball met this player before
    int rotation = 0;
};

struct Playback {
    Flight flight;
    std::vector<Event> events;
    std::vector<Meeting> meetings;
};

// Plays a script's taps as the play scene would: every tap turns its player a quarter turn from
// the next frame on; the tap on the ball shoots.
Playback playTaps(const Board& board, const std::vector<ModelTap>& taps,
                  const FlightOptions& options = {});

// Where a gear is at a frame, by its swing.
engine::Vec2 gearPositionAt(const GearPlacement& gear, long frame);

} // namespace leveltools::board
