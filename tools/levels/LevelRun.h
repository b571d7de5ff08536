#pragma once

#include "play/PlayArea.h"
#include "play/levels/LevelLayout.h"

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Plays one attempt at a level through the real play scene, frame by frame, with the taps a
// player would make, and notes everything the ball meets on the way. The design tools build on
// it: the solver to explore, the checker to judge a script, the script writer to time taps.
namespace leveltools {

enum class Heading { None, Up, Down, Left, Right };

const char* headingName(Heading heading);

// What the ball met, in the order it happened.
enum class Meeting {
    Player,   // turned or sent back by a player
    Obstacle, // sent back by an obstacle
    Block,    // sent back by a block, the goal lock or a solid blocker
    Gate,     // sent back by the closed gate
    Star,
    Key,
    Magnet,
    Toggle, // the toggle flipped under the ball
    Goal,
    Opponent, // the crash
    Gear      // the blast
};

const char* meetingName(Meeting meeting);

struct Encounter {
    long frame = 0;
    Meeting what = Meeting::Player;
    int index = 0; // of the player, obstacle or star; 0 otherwise
    Heading in = Heading::None;
    Heading out = Heading::None;
    float rotation = 0.0f; // the player's, when it met the ball
    engine::Vec2 where{};  // the piece's place in the layer
    int visit = 0;         // how many times this player met the ball before
};

enum class Ending { Won, Crashed, Blasted, Lost, TimedOut, Stopped };

const char* endingName(Ending ending);

// A tap at a frame: the frame in which the touch is handled (the first frame of the play scene
// is frame 1), at a point on the screen in design units.
struct Tap {
    long frame = 0;
    engine::Vec2 point{};
    std::string comment; // what the tap does, for the script
};

// The rotation a player must have at each of its meetings with the ball: (player, visit) ->
// rotation. Visit 0's rotation is set before the shot; a later visit's right after the one
// before it.
using TurnPlan = std::map<std::pair<int, int>, float>;

// Where a piece's image shows in the layer: its own size and scale about its position, turned
// only by whole quarter turns (the players' diagonal turns and the gears' spin leave their round
// images where they are).
struct PieceImage {
    std::string name; // "player 3", "gear 1", "switch", ...
    engine::Rect box;
};

struct RunRequest {
    int level = 1;
    const LevelLayout* layout = nullptr;
    // Either a fixed list of taps (a script), or a plan from which the taps are made as the ball
    // goes (the earliest taps that give each visit its rotation) with the shot at `shotFrame` or
    // just after the turns before it.
    std::optional<std::vector<Tap>> taps;
    TurnPlan plan;
    long shotFrame = 0;
    // With a plan: stop at a player's visit that the plan does not cover.
    bool stopAtOpenVisit = false;
    long frameLimit = 60 * 60;
    // Shown after every frame: the images of the pieces inside the window, the gears and the ball
    // among them.
    std::function<void(long frame, const std::vector<PieceImage>& images)> onFrame;
};

struct RunResult {
    Ending ending = Ending::TimedOut;
    int stars = 0;
    long frames = 0;    // the frame the attempt ended in
    long shotFrame = 0; // 0 when the ball was never shot
    std::vector<Encounter> encounters;
    std::vector<Tap> taps; // every tap made, in order
    // The pieces the ball's box overlapped at some frame, by name ("player 3", "star 1", ...).
    std::vector<std::string> piecesMet;
    // With stopAtOpenVisit: the visit that stopped the run.
    std::optional<Encounter> openVisit;
    // The plan asked for a rotation that its taps could not give in time.
    bool planMissed = false;
    std::uint32_t keyTaken = 0, magnetTaken = 0, toggleOn = 0, blockerSolid = 0;
    std::uint32_t starsMask = 0;

    // Exactly three: the save keeps no count past three, so such a win leaves the level unwon
    // there.
    bool wonWithThreeStars() const { return ending == Ending::Won && stars == 3; }
};

// The assets directory gives the play scene no images: the tools do not play a board of
// invisible pieces. The message names the directory.
class MissingAssets : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The headless director with the game's built assets and a scratch store; made once per process
// and reused by every run.
class LevelStage {
public:
    // Throws MissingAssets when the play scene built from `assetsDir` has a piece without its
    // image.
    explicit LevelStage(const std::string& assetsDir);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    RunResult run(const RunRequest& request);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// How many taps take a player from `from` to `to`; -1 when `to` cannot be reached.
int quarterTurnsBetween(float from, float to);
// Where the ball goes when a player at `rotation` meets it heading `in`.
Heading turnedHeading(float rotation, Heading in);
// The way back.
Heading reversed(Heading heading);
// The heading of a direction of the game: a level's shot, or the ball after a bounce.
Heading headingOf(Direction direction);

// Where a piece at `layerPoint` of the squeezed play layer shows on the screen.
engine::Vec2 screenPointOf(engine::Vec2 layerPoint);

} // namespace leveltools
