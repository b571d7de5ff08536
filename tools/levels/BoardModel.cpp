#include "BoardModel.h"

#include "play/MagnetStarAreas.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace leveltools::board {

using engine::Vec2;

namespace {

// The play scene's clock and the ball's one speed.
constexpr float frameSeconds = 1.0f / 60.0f;
constexpr float ballSpeed = 400.0f;
// The play layer is squeezed to 0.75 of its width on the screen, and the physics world works in
// the screen's units: a ball at 400 units a second crosses the layer faster across than up, and
// its circle is an ellipse in the layer's units.
constexpr float squeeze = 0.75f;

// Sizes in design units, at the pieces' set-up scales: the image boxes the overlap rules use and
// the bodies the contacts come from (a fraction of the image, as the set-up attaches them).
constexpr float ballRadius = 22.0f;
constexpr float ballImageHalf = 23.0f;   // ball.png, 46
constexpr float smallProbeHalf = 6.9f;   // the ball's image at 0.3
constexpr float playerImageHalf = 45.0f; // player.png, 90
constexpr float hitAreaBodyHalf = 100.0f / 4.7f / 2.0f;
constexpr float hitAreaImageHalf = 50.0f;
constexpr Vec2 obstacleBodyHalf{90.0f / 1.9f / 2.0f, 90.0f / 1.3f / 2.0f};
constexpr float obstacleImageHalf = 45.0f;
constexpr Vec2 block1BodyHalf{90.0f / 1.5f / 2.0f, 90.0f / 1.2f / 2.0f};
constexpr Vec2 block2BodyHalf{180.0f / 2.0f / 2.0f, 60.0f / 2.0f / 2.0f};
constexpr float opponentScale = 0.8f;
constexpr Vec2 opponentBodyHalf{100.0f / 2.0f / 2.0f * opponentScale,
                                100.0f / 1.4f / 2.0f * opponentScale};
constexpr float starBodyHalf = 60.0f / 3.0f / 2.0f;
constexpr float starImageHalf = 30.0f;
constexpr float starAreaBodyHalf = 110.0f;
constexpr float defaultGoalScale = 0.7f;
constexpr Vec2 goalBodyHalf{200.0f / 4.0f / 2.0f, 160.0f / 4.0f / 2.0f};
constexpr Vec2 goalLockBodyHalf{120.0f / 1.1f / 2.0f, 120.0f / 1.3f / 2.0f};
constexpr float gateHalf = 45.0f;
constexpr float toggleTriggerHalf = 80.0f * 0.6f / 2.0f;
constexpr float toggleImageHalf = 40.0f;
constexpr float keyImageHalf = 30.0f;
constexpr float keyAreaHalf = 110.0f;
constexpr float magnetImageHalf = 35.0f;
constexpr Vec2 blockerHalf{25.0f, 60.0f};
constexpr float gearImageHalf = 55.0f;

// Leaving the play area, as the per-frame rules test it (the wide-screen offset included).
constexpr float leftBound = -300.0f - 168.0f;
constexpr float rightBound = 1024.0f + 200.0f + 168.0f;
constexpr float topBound = 768.0f + 300.0f;
constexpr float bottomBound = -300.0f;

constexpr int bounceLockFrames = 3;
constexpr int blockerArmFrames = 30;
constexpr int toggleLockFrames = 30;
// The key's lock leaves the goal at the action step after the key is taken.
constexpr int lockLeavesAfterFrames = 2;

// The bodies by bit in Flight::overlapping.
constexpr int playerBit = 0;
constexpr int obstacleBit = 8;
constexpr int blockBit = 12;
constexpr int opponentBit = 14;
constexpr int starBit = 18;
constexpr int starAreaBit = 21;
constexpr int goalBit = 24;
constexpr int goalLockBit = 25;
constexpr int gateBit = 26;
constexpr int blockerBit = 27;

// The pieces met, by bit in Flight::piecesMet.
constexpr int metPlayer = 0;
constexpr int metObstacle = 8;
constexpr int metStar = 12;
constexpr int metBlock = 15;
constexpr int metGate = 17;
constexpr int metToggle = 18;
constexpr int metKey = 19;
constexpr int metMagnet = 20;
constexpr int metBlocker = 21;

// The scene's actions start at its second frame: at frame f they have run f - 2 frames.
float actionSecondsAt(long frame) {
    return static_cast<float>(std::max(frame - 2, 0L)) * frameSeconds;
}

bool inPlay(Vec2 p) {
    return p.x > 0.0f && p.x < 1024.0f && p.y > 0.0f && p.y < 768.0f;
}

// A body turned across: the squeeze narrows the body along its own width before the turn, so
// on the screen its half extents are (height, 0.75 width); in the layer's units the width is
// 1 / 0.75 of that.
Vec2 turnedBody(Vec2 half, float rotation) {
    const float folded = std::fmod(std::fabs(rotation), 180.0f);
    return folded == 90.0f ? Vec2{half.y / squeeze, half.x * squeeze} : half;
}

Vec2 velocityOf(Direction h) {
    switch (h) {
    case Direction::Up:
        return {0.0f, ballSpeed};
    case Direction::Down:
        return {0.0f, -ballSpeed};
    case Direction::Right:
        return {ballSpeed, 0.0f};
    case Direction::Left:
        break;
    }
    return {-ballSpeed, 0.0f};
}

Vec2 stepOf(Direction h) {
    const Vec2 v = velocityOf(h) * frameSeconds;
    return {v.x / squeeze, v.y};
}

// The ball's circle against a box, both given in the layer's units and met in the screen's.
bool circleMeetsBox(Vec2 centre, float radius, const Box& box) {
    const float dx =
        std::max(std::fabs(centre.x - box.centre.x) * squeeze - box.half.x * squeeze, 0.0f);
    const float dy = std::max(std::fabs(centre.y - box.centre.y) - box.half.y, 0.0f);
    const float r = radius * squeeze;
    return dx * dx + dy * dy <= r * r;
}

bool boxesMeet(Vec2 a, Vec2 aHalf, Vec2 b, Vec2 bHalf) {
    return std::fabs(a.x - b.x) <= aHalf.x + bHalf.x && std::fabs(a.y - b.y) <= aHalf.y + bHalf.y;
}

// The half extent of a square's bounding box when the square is turned by `degrees`.
float turnedHalf(float half, float degrees) {
    const double a = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    return half * static_cast<float>(std::fabs(std::cos(a)) + std::fabs(std::sin(a)));
}

// A player's image box at each of the four rotations of its cycle (or any other).
float playerHalfOf(int rotationIndex) {
    static const std::array<float, 5> halves = [] {
        std::array<float, 5> h{};
        for (int i = 0; i < 5; ++i) {
            h[i] = turnedHalf(playerImageHalf, rotationOfIndex(i));
        }
        return h;
    }();
    return rotationIndex >= 0 && rotationIndex < 4 ? halves[rotationIndex] : halves[4];
}

// The pick-ups' idle wobble: -25, back, +25, back, a second each.
float wobbleAt(long frame) {
    const float t = std::fmod(actionSecondsAt(frame), 4.0f);
    if (t < 1.0f) {
        return -25.0f * t;
    }
    if (t < 2.0f) {
        return -25.0f * (2.0f - t);
    }
    if (t < 3.0f) {
        return 25.0f * (t - 2.0f);
    }
    return 25.0f * (4.0f - t);
}

// The magnet's idle squash: two seconds still, flattened to half its height in half a second,
// then back with an overshoot in another half.
float magnetHeightScaleAt(long frame) {
    const float t = std::fmod(actionSecondsAt(frame), 3.0f);
    if (t < 2.0f) {
        return 1.0f;
    }
    if (t < 2.5f) {
        return 1.0f - 0.5f * (t - 2.0f) / 0.5f;
    }
    constexpr float overshoot = 1.70158f;
    const float u = (t - 2.5f) / 0.5f - 1.0f;
    return 0.5f + 0.5f * (u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f);
}

// The resting ball's idle pulse: to 1.1 in 0.3 s and back in 0.3 s.
float ballPulseAt(long frame) {
    const float t = std::fmod(actionSecondsAt(frame), 0.6f);
    return t < 0.3f ? 1.0f + 0.1f * t / 0.3f : 1.1f - 0.1f * (t - 0.3f) / 0.3f;
}

} // namespace

int rotationIndexOf(float rotation) {
    constexpr float cycle[4] = {135.0f, 225.0f, 315.0f, 405.0f};
    for (int i = 0; i < 4; ++i) {
        if (rotation == cycle[i]) {
            return i;
        }
    }
    return otherRotation;
}

float rotationOfIndex(int index) {
    constexpr float cycle[4] = {135.0f, 225.0f, 315.0f, 405.0f};
    return index >= 0 && index < 4 ? cycle[index] : 0.0f;
}

Direction headingAfter(int rotationIndex, Direction in) {
    return headingAfterPlayer(rotationOfIndex(rotationIndex), in);
}

Vec2 gearPositionAt(const GearPlacement& gear, long frame) {
    if (!gear.swing) {
        return gear.position;
    }
    const float d = gear.swing->distance;
    const float step = gear.swing->stepDuration;
    const float u = std::fmod(actionSecondsAt(frame), 4.0f * step);
    float offset = 0.0f;
    if (u < step) {
        offset = d * u / step;
    } else if (u < 2.0f * step) {
        offset = d * (2.0f * step - u) / step;
    } else if (u < 3.0f * step) {
        offset = -d * (u - 2.0f * step) / step;
    } else {
        offset = -d * (4.0f * step - u) / step;
    }
    return gear.swing->axis == SwingAxis::X ? gear.position + Vec2{offset, 0.0f}
                                            : gear.position + Vec2{0.0f, offset};
}

Board Board::of(int level, const LevelLayout& layout) {
    Board b;
    b.level = level;
    b.launch = static_cast<Direction>(0);
    switch (launchDirectionForLevel(level)) {
    case LaunchDirection::Up:
        b.launch = Direction::Up;
        break;
    case LaunchDirection::Down:
        b.launch = Direction::Down;
        break;
    case LaunchDirection::Left:
        b.launch = Direction::Left;
        break;
    case LaunchDirection::Right:
        b.launch = Direction::Right;
        break;
    }
    b.goalRotation = goalRotationForLevel(level);
    b.helpPage = helpPageForLevel(level).has_value();
    b.ball = layout.ball;
    int pieces = 3;
    for (const PlayerPlacement& p : layout.players) {
        if (!inPlay(p.position) || b.playerCount == maxPlayers) {
            continue;
        }
        b.playerIndex[b.playerCount] = p.index;
        b.players[b.playerCount] = p.position;
        b.startRotation[b.playerCount] = rotationIndexOf(p.rotation);
        ++b.playerCount;
        ++pieces;
    }
    for (const ObstaclePlacement& o : layout.obstacles) {
        const float scale = o.scale.value_or(1.0f);
        b.obstacleBodies.push_back({o.position, obstacleBodyHalf * scale});
        b.obstacleImages.push_back(
            {o.position, Vec2{obstacleImageHalf, obstacleImageHalf} * scale});
        b.obstacleIndex.push_back(o.index);
        ++pieces;
    }
    if (layout.block1) {
        b.blockBodies.push_back({*layout.block1, block1BodyHalf});
        ++pieces;
    }
    if (layout.block2) {
        b.blockBodies.push_back({layout.block2->position,
                                 turnedBody(block2BodyHalf, layout.block2->rotation.value_or(0))});
        ++pieces;
    }
    for (const OpponentPlacement& o : layout.opponents) {
        const float scale = o.scale.value_or(opponentScale) / opponentScale;
        b.opponentBodies.push_back(
            {o.position, turnedBody(opponentBodyHalf * scale, o.rotation.value_or(0.0f))});
    }
    for (int i = 0; i < 3; ++i) {
        b.starBodies[i] = {layout.stars[i], {starBodyHalf, starBodyHalf}};
    }
    if (const auto areas = magnetStarAreas(level).starAreas) {
        for (int i = 0; i < 3; ++i) {
            b.starAreaBodies[i] = Box{(*areas)[i], {starAreaBodyHalf, starAreaBodyHalf}};
        }
    }
    const float goalScale = layout.goalScale.value_or(defaultGoalScale);
    b.goalBody = {layout.goal, turnedBody(goalBodyHalf * goalScale, b.goalRotation)};
    if (layout.key) {
        const float lockScale = layout.goalLockScale.value_or(defaultGoalScale);
        b.goalLockBody = Box{layout.goal, turnedBody(goalLockBodyHalf * lockScale, b.goalRotation)};
        b.key = *layout.key;
        switch (magnetStarAreas(level).keyArea) {
        case KeyAreaChange::OntoKey:
            b.keyAreaHalfAfterMagnet = keyAreaHalf;
            break;
        case KeyAreaChange::ScaledOntoKey:
            b.keyAreaHalfAfterMagnet = keyAreaHalf * 1.1f;
            break;
        case KeyAreaChange::Unchanged:
            break;
        }
        ++pieces;
    }
    if (layout.gate) {
        b.gateBody = Box{layout.gate->gate, {gateHalf, gateHalf}};
        b.toggleImage = Box{layout.gate->toggleSwitch, {toggleTriggerHalf, toggleTriggerHalf}};
        pieces += 2;
    }
    if (layout.magnet) {
        b.magnet = *layout.magnet;
        ++pieces;
    }
    if (layout.blocker) {
        b.blockerBody = Box{*layout.blocker, blockerHalf};
        ++pieces;
    }
    for (const GearPlacement& g : layout.gears) {
        b.gears.push_back(g);
    }
    b.placedPieces = pieces;
    return b;
}

namespace {

// Past the longest flight the boxes are worked out again, frame by frame.
constexpr long precomputedFrames = 60 * 60 + 2;

} // namespace

Simulator::Simulator(const Board& board) : board_(board) {
    if (!board.gears.empty()) {
        gearHalfByFrame_.resize(precomputedFrames);
        for (long f = 0; f < precomputedFrames; ++f) {
            gearHalfByFrame_[f] = turnedHalf(gearImageHalf, 360.0f * actionSecondsAt(f));
        }
    }
    if (board.key) {
        keyHalfByFrame_.resize(precomputedFrames);
        for (long f = 0; f < precomputedFrames; ++f) {
            keyHalfByFrame_[f] = turnedHalf(keyImageHalf, wobbleAt(f));
        }
    }
}

float Simulator::gearHalfAt(long frame) const {
    return frame >= 0 && frame < static_cast<long>(gearHalfByFrame_.size())
               ? gearHalfByFrame_[frame]
               : turnedHalf(gearImageHalf, 360.0f * actionSecondsAt(frame));
}

float Simulator::keyHalfAt(long frame) const {
    return frame >= 0 && frame < static_cast<long>(keyHalfByFrame_.size())
               ? keyHalfByFrame_[frame]
               : turnedHalf(keyImageHalf, wobbleAt(frame));
}

Flight Simulator::start() const {
    Flight f;
    f.at = board_.ball;
    f.heading = board_.launch;
    for (int i = 0; i < board_.playerCount; ++i) {
        f.rotation[i] = board_.startRotation[i];
        f.lastVisitFrame[i] = 0;
    }
    return f;
}

bool Simulator::gearReaches(long frame, Vec2 at) const {
    const float turned = gearHalfAt(frame);
    for (const GearPlacement& g : board_.gears) {
        const Vec2 p = gearPositionAt(g, frame);
        if (boxesMeet(p, {turned, turned}, at, {smallProbeHalf, smallProbeHalf})) {
            return true;
        }
    }
    return false;
}

void Simulator::shoot(Flight& flight, long shotFrame, const FlightOptions& options) const {
    // Until the shot only the gears can end the attempt, on the resting ball.
    while (flight.frame + 1 < shotFrame) {
        ++flight.frame;
        if (options.gears && gearReaches(flight.frame, flight.at)) {
            flight.ending = Ending::Blasted;
            return;
        }
    }
    flight.ballScale = ballPulseAt(shotFrame - 1);
    flight.shot = true;
    flight.shotFrame = shotFrame;
    flight.heading = board_.launch;
}

std::optional<Visit> Simulator::flyToNextVisit(Flight& flight, const FlightOptions& options,
                                               std::vector<Event>* events) const {
    std::optional<Visit> visit;
    while (flight.ending == Ending::None) {
        if (flight.frame >= options.frameLimit) {
            flight.ending = Ending::TimedOut;
            break;
        }
        if (stepFrame(flight, options, visit, events)) {
            break;
        }
    }
    return visit;
}

void Simulator::resolveVisit(Flight& flight, const Visit& visit, int rotationIndex,
                             std::vector<Event>* events) const {
    const int i = visit.player;
    flight.rotation[i] = rotationIndex;
    flight.at = board_.players[i];
    const Direction out = headingAfter(rotationIndex, visit.in);
    flight.heading = out;
    flight.bounceLockedUntil = visit.frame + bounceLockFrames;
    flight.lastVisitFrame[i] = visit.frame;
    flight.visits[i] += 1;
    flight.encounters += 1;
    if (events != nullptr) {
        events->push_back({visit.frame, EventKind::Player, board_.playerIndex[i], visit.in, out});
    }
}

namespace {

void note(std::vector<Event>* events, Event e) {
    if (events != nullptr) {
        events->push_back(e);
    }
}

} // namespace

// One frame as the play scene runs it: the actions, the per-frame rules with the ball where the
// last physics step left it, then the physics step and the contacts it begins. True when the
// flight stops: a player to turn, or an ending.
bool Simulator::stepFrame(Flight& flight, const FlightOptions& options, std::optional<Visit>& visit,
                          std::vector<Event>* events) const {
    const long f = ++flight.frame;
    const Board& b = board_;
    const bool lockOnGoal = b.goalLockBody && !(flight.keyTaken && f >= flight.lockLeavesAt);

    // The per-frame rules.
    const Vec2 probe = flight.at;
    const float ballHalf = ballImageHalf * flight.ballScale;
    if (b.key && !flight.keyTaken) {
        const float wobbled = keyHalfAt(f);
        const bool byArea = flight.magnetTaken && b.keyAreaHalfAfterMagnet &&
                            boxesMeet(probe, {ballHalf, ballHalf}, *b.key,
                                      {*b.keyAreaHalfAfterMagnet, *b.keyAreaHalfAfterMagnet});
        if (byArea ||
            boxesMeet(probe, {ballImageHalf, ballImageHalf}, *b.key, {wobbled, wobbled})) {
            flight.keyTaken = true;
            flight.lockLeavesAt = f + lockLeavesAfterFrames;
            note(events, {f, EventKind::Key, 0, flight.heading, flight.heading});
        }
    }
    if (b.magnet && !flight.magnetTaken &&
        boxesMeet(probe, {ballImageHalf, ballImageHalf}, *b.magnet,
                  {magnetImageHalf, magnetImageHalf * magnetHeightScaleAt(f)})) {
        flight.magnetTaken = true;
        note(events, {f, EventKind::Magnet, 0, flight.heading, flight.heading});
    }
    if (options.gears && gearReaches(f, probe)) {
        flight.ending = Ending::Blasted;
        note(events, {f, EventKind::Gear, 0, flight.heading, flight.heading});
        return true;
    }
    if (!flight.shot) {
        return false;
    }
    if (b.blockerBody) {
        if (flight.blockerArmsAt != 0 && !flight.blockerSolid && f >= flight.blockerArmsAt) {
            flight.blockerSolid = true;
        }
        if (!flight.blockerSolid && boxesMeet(probe, {ballImageHalf, ballImageHalf},
                                              b.blockerBody->centre, b.blockerBody->half)) {
            flight.blockerArmsAt = f + blockerArmFrames;
        }
    }
    if (b.toggleImage && f >= flight.toggleLockedUntil &&
        boxesMeet(probe, {ballHalf, ballHalf}, b.toggleImage->centre, b.toggleImage->half)) {
        flight.toggleOn = !flight.toggleOn;
        flight.toggleLockedUntil = f + toggleLockFrames;
        note(events,
             {f, EventKind::Toggle, flight.toggleOn ? 1 : 0, flight.heading, flight.heading});
    }
    if (probe.x > rightBound || probe.y > topBound || probe.x < leftBound ||
        probe.y < bottomBound) {
        flight.ending = Ending::Lost;
        return true;
    }

    // The physics step: the ball moves, and every body it begins to overlap answers.
    const Vec2 before = flight.at;
    flight.at = flight.at + stepOf(flight.heading);
    const float radius = ballRadius * flight.ballScale;
    const Vec2 c = flight.at;
    std::uint32_t now = 0;
    for (int i = 0; i < b.playerCount; ++i) {
        if (circleMeetsBox(c, radius, {b.players[i], {hitAreaBodyHalf, hitAreaBodyHalf}})) {
            now |= 1u << (playerBit + i);
        }
    }
    for (std::size_t i = 0; i < b.obstacleBodies.size(); ++i) {
        if (circleMeetsBox(c, radius, b.obstacleBodies[i])) {
            now |= 1u << (obstacleBit + i);
        }
    }
    for (std::size_t i = 0; i < b.blockBodies.size(); ++i) {
        if (circleMeetsBox(c, radius, b.blockBodies[i])) {
            now |= 1u << (blockBit + i);
        }
    }
    for (std::size_t i = 0; i < b.opponentBodies.size(); ++i) {
        if (circleMeetsBox(c, radius, b.opponentBodies[i])) {
            now |= 1u << (opponentBit + i);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if ((flight.starsMask & (1u << i)) != 0) {
            continue;
        }
        if (circleMeetsBox(c, radius, b.starBodies[i])) {
            now |= 1u << (starBit + i);
        }
        if (flight.magnetTaken && b.starAreaBodies[i] &&
            circleMeetsBox(c, radius, *b.starAreaBodies[i])) {
            now |= 1u << (starAreaBit + i);
        }
    }
    if (circleMeetsBox(c, radius, b.goalBody)) {
        now |= 1u << goalBit;
    }
    if (lockOnGoal && circleMeetsBox(c, radius, *b.goalLockBody)) {
        now |= 1u << goalLockBit;
    }
    if (b.gateBody && circleMeetsBox(c, radius, *b.gateBody)) {
        now |= 1u << gateBit;
    }
    if (b.blockerBody && circleMeetsBox(c, radius, *b.blockerBody)) {
        now |= 1u << blockerBit;
    }
    const std::uint32_t begun = now & ~flight.overlapping;
    flight.overlapping = now;

    bool stop = false;
    const auto has = [begun](int bit) { return (begun & (1u << bit)) != 0; };
    const bool locked = f < flight.bounceLockedUntil;
    const auto reverse = [&](EventKind kind, int index) {
        const Direction in = flight.heading;
        flight.heading = reversedHeading(in);
        flight.encounters += 1;
        note(events, {f, kind, index, in, flight.heading});
    };
    for (int i = 0; i < b.playerCount && !stop; ++i) {
        if (!has(playerBit + i) || locked) {
            continue;
        }
        // The rules find the player by the ball's box, where the ball was before this step.
        if (boxesMeet(before, {ballHalf, ballHalf}, b.players[i],
                      {hitAreaImageHalf, hitAreaImageHalf})) {
            visit = Visit{i, flight.heading, f, flight.visits[i]};
            stop = true;
        }
    }
    if (!stop) {
        for (std::size_t i = 0; i < b.obstacleBodies.size(); ++i) {
            if (has(obstacleBit + static_cast<int>(i)) && !locked &&
                boxesMeet(before, {ballHalf, ballHalf}, b.obstacleImages[i].centre,
                          b.obstacleImages[i].half)) {
                flight.bounceLockedUntil = f + bounceLockFrames;
                reverse(EventKind::Obstacle, b.obstacleIndex[i]);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < b.blockBodies.size() && !stop; ++i) {
        if (has(blockBit + static_cast<int>(i))) {
            reverse(EventKind::Block, static_cast<int>(i));
        }
    }
    if (!stop && has(goalLockBit)) {
        reverse(EventKind::Block, 2);
    }
    if (!stop && has(blockerBit) && flight.blockerSolid) {
        reverse(EventKind::Block, 3);
    }
    if (!stop && has(gateBit) && !flight.toggleOn) {
        reverse(EventKind::Gate, 0);
    }
    for (std::size_t i = 0; i < b.opponentBodies.size(); ++i) {
        if (has(opponentBit + static_cast<int>(i))) {
            flight.ending = Ending::Crashed;
            note(events,
                 {f, EventKind::Opponent, static_cast<int>(i), flight.heading, flight.heading});
            return true;
        }
    }
    if (has(goalBit)) {
        flight.ending = Ending::Won;
        note(events, {f, EventKind::Goal, 0, flight.heading, flight.heading});
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if ((has(starBit + i) || has(starAreaBit + i)) && (flight.starsMask & (1u << i)) == 0) {
            flight.starsMask |= 1u << i;
            note(events, {f, EventKind::Star, i, flight.heading, flight.heading});
        }
    }

    // The pieces whose images the ball's box meets, after the step.
    const Vec2 ballBox{ballHalf, ballHalf};
    for (int i = 0; i < b.playerCount; ++i) {
        const float half = playerHalfOf(flight.rotation[i]);
        if (boxesMeet(c, ballBox, b.players[i], {half, half})) {
            flight.piecesMet |= 1u << (metPlayer + i);
        }
    }
    for (std::size_t i = 0; i < b.obstacleImages.size(); ++i) {
        if (boxesMeet(c, ballBox, b.obstacleImages[i].centre, b.obstacleImages[i].half)) {
            flight.piecesMet |= 1u << (metObstacle + i);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (boxesMeet(c, ballBox, b.starBodies[i].centre, {starImageHalf, starImageHalf})) {
            flight.piecesMet |= 1u << (metStar + i);
        }
    }
    for (std::size_t i = 0; i < b.blockBodies.size(); ++i) {
        if (circleMeetsBox(c, radius, b.blockBodies[i])) {
            flight.piecesMet |= 1u << (metBlock + i);
        }
    }
    if (b.gateBody && boxesMeet(c, ballBox, b.gateBody->centre, b.gateBody->half)) {
        flight.piecesMet |= 1u << metGate;
    }
    if (b.toggleImage &&
        boxesMeet(c, ballBox, b.toggleImage->centre, {toggleImageHalf, toggleImageHalf})) {
        flight.piecesMet |= 1u << metToggle;
    }
    if (b.key && boxesMeet(c, ballBox, *b.key, {keyImageHalf, keyImageHalf})) {
        flight.piecesMet |= 1u << metKey;
    }
    if (b.magnet && boxesMeet(c, ballBox, *b.magnet, {magnetImageHalf, magnetImageHalf})) {
        flight.piecesMet |= 1u << metMagnet;
    }
    if (b.blockerBody && boxesMeet(c, ballBox, b.blockerBody->centre, b.blockerBody->half)) {
        flight.piecesMet |= 1u << metBlocker;
    }
    return stop;
}

Playback playTaps(const Board& board, const std::vector<ModelTap>& taps,
                  const FlightOptions& options) {
    Simulator sim(board);
    Playback out;
    Flight& flight = out.flight;
    flight = sim.start();
    std::vector<ModelTap> pending = taps;
    std::stable_sort(pending.begin(), pending.end(),
                     [](const ModelTap& a, const ModelTap& b) { return a.frame < b.frame; });
    // A level's help page takes the first tap, whatever lies under it.
    std::size_t next = 0;
    while (board.helpPage && next < pending.size() &&
           pending[next].frame == pending.front().frame) {
        ++next;
    }
    // A tap on a player turns it at the next frame's action step.
    std::vector<std::pair<long, int>> turns;
    const auto applyTurnsDue = [&](long frame) {
        for (auto it = turns.begin(); it != turns.end();) {
            if (it->first <= frame) {
                int& r = flight.rotation[it->second];
                r = r == otherRotation ? otherRotation : (r + 1) % 4;
                it = turns.erase(it);
            } else {
                ++it;
            }
        }
    };
    FlightOptions one = options;
    while (flight.ending == Ending::None && flight.frame < options.frameLimit) {
        const long frame = flight.frame + 1;
        while (next < pending.size() && pending[next].frame <= frame) {
            const ModelTap& tap = pending[next++];
            if (tap.player == nothingTapped) {
                continue;
            }
            if (tap.player == ballTapped) {
                if (!flight.shot) {
                    sim.shoot(flight, frame, options);
                }
            } else {
                // Taps on one player before its turn lands read the same rotation: one turn.
                const std::pair<long, int> turn{frame + 1, tap.player};
                if (std::find(turns.begin(), turns.end(), turn) == turns.end()) {
                    turns.push_back(turn);
                }
            }
        }
        applyTurnsDue(frame);
        if (!flight.shot) {
            ++flight.frame;
            if (options.gears && sim.gearReaches(flight.frame, flight.at)) {
                flight.ending = Ending::Blasted;
            }
            continue;
        }
        // One frame at a time, so that the taps land where the script puts them.
        one.frameLimit = frame;
        std::optional<Visit> visit = sim.flyToNextVisit(flight, one, &out.events);
        if (flight.ending == Ending::TimedOut && flight.frame < options.frameLimit) {
            flight.ending = Ending::None;
        }
        if (visit) {
            out.meetings.push_back({visit->player, visit->visit, flight.rotation[visit->player]});
            sim.resolveVisit(flight, *visit, flight.rotation[visit->player], &out.events);
        }
    }
    if (flight.ending == Ending::None) {
        flight.ending = Ending::TimedOut;
    }
    return out;
}

} // namespace leveltools::board
