#include "LevelRun.h"

#include "play/AttemptEvents.h"
#include "play/Game.h"
#include "play/PlayerTurnTable.h"
#include "play/levels/LevelTables.h"
#include "shell/SharedValues.h"
#include "stage/HeadlessStage.h"
#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace leveltools {

using engine::Vec2;

const char* headingName(Heading heading) {
    switch (heading) {
    case Heading::Up:
        return "up";
    case Heading::Down:
        return "down";
    case Heading::Left:
        return "left";
    case Heading::Right:
        return "right";
    case Heading::None:
        break;
    }
    return "none";
}

const char* meetingName(Meeting meeting) {
    // Indexed by the enumerator's value, so the names must keep the order of Meeting; a new
    // enumerator needs its name at the same place.
    static const char* const names[] = {"player", "obstacle", "block", "gate",     "star", "key",
                                        "magnet", "toggle",   "goal",  "opponent", "gear"};
    return names[static_cast<int>(meeting)];
}

const char* endingName(Ending ending) {
    static const char* const names[] = {"won",  "crashed",   "blasted",
                                        "lost", "timed out", "stopped"};
    return names[static_cast<int>(ending)];
}

int quarterTurnsBetween(float from, float to) {
    int a = -1;
    int b = -1;
    for (int i = 0; i < 4; ++i) {
        a = quarterTurnCycle[i] == from ? i : a;
        b = quarterTurnCycle[i] == to ? i : b;
    }
    if (a < 0 || b < 0) {
        return -1;
    }
    return (b - a + 4) % 4;
}

namespace {

// A ball with no heading is given none by the callers, so it never reaches the game's table.
Direction directionOf(Heading h) {
    switch (h) {
    case Heading::Up:
        return Direction::Up;
    case Heading::Down:
        return Direction::Down;
    case Heading::Left:
        return Direction::Left;
    case Heading::Right:
    case Heading::None:
        break;
    }
    return Direction::Right;
}

} // namespace

// The game's own table decides; a ball with no heading keeps none.
Heading turnedHeading(float rotation, Heading in) {
    return in == Heading::None ? Heading::None
                               : headingOf(headingAfterPlayer(rotation, directionOf(in)));
}

Heading reversed(Heading h) {
    return h == Heading::None ? Heading::None : headingOf(reversedHeading(directionOf(h)));
}

Heading headingOf(Direction d) {
    switch (d) {
    case Direction::Up:
        return Heading::Up;
    case Direction::Down:
        return Heading::Down;
    case Direction::Left:
        return Heading::Left;
    case Direction::Right:
        break;
    }
    return Heading::Right;
}

Vec2 screenPointOf(Vec2 layerPoint) {
    return squeezedOnScreen(layerPoint);
}

namespace {

// A velocity has a heading when one component is exactly zero and the other is not; a slanted or
// zero velocity gives None.
Heading headingOf(Vec2 velocity) {
    if (velocity.x == 0.0f && velocity.y > 0.0f) {
        return Heading::Up;
    }
    if (velocity.x == 0.0f && velocity.y < 0.0f) {
        return Heading::Down;
    }
    if (velocity.y == 0.0f && velocity.x > 0.0f) {
        return Heading::Right;
    }
    if (velocity.y == 0.0f && velocity.x < 0.0f) {
        return Heading::Left;
    }
    return Heading::None;
}

bool overlaps(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Keeps pieces that lie far outside the play area from counting as met.
bool insideWindow(Vec2 p) {
    return p.x > -200.0f && p.x < 1300.0f && p.y > -100.0f && p.y < 900.0f;
}

engine::Rect imageBox(const engine::Sprite& piece) {
    const bool across = std::fmod(std::fabs(piece.getRotation()), 180.0f) == 90.0f;
    const float w = piece.getContentSize().width * std::fabs(piece.getScaleX());
    const float h = piece.getContentSize().height * std::fabs(piece.getScaleY());
    const Vec2 at = piece.getPosition();
    const float shownWidth = across ? h : w;
    const float shownHeight = across ? w : h;
    return {at.x - shownWidth / 2.0f, at.y - shownHeight / 2.0f, shownWidth, shownHeight};
}

// One attempt in progress: the taps still to come and what the game's rules have told so far.
// What is collected or flipped is noted once the frame is over, in a fixed order, with the
// ball's heading and place at that moment.
class Attempt final : public AttemptEvents {
public:
    Attempt(const RunRequest& request, Game& game) : request_(request), game_(game) {
        heading_ = Heading::None;
        for (int i = 0; i < 8; ++i) {
            visits_[i] = 0;
        }
        watchPieces();
        game_.attemptEvents = this;
    }
    ~Attempt() override { game_.attemptEvents = nullptr; }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    // A fixed list of taps is queued as it stands and the plan is ignored. Otherwise the order is
    // help page, turns for visit 0, shot, at least two frames apart. With a help page and one
    // player going from 135 to 315, taps come at frames 2, 4 and 6 and the shot at 8, or at
    // shotFrame if that is later.
    void scheduleOpeningTaps() {
        if (request_.taps) {
            for (const Tap& tap : *request_.taps) {
                add(tap);
            }
            return;
        }
        long next = 2;
        if (helpPageForLevel(request_.level) && game_.helpShown) {
            add({2, screen({512.0f, 384.0f}), "The first tap takes the help page away."});
            next = 4;
        }
        // The map is sorted by player, then visit, so players are turned in index order. Later
        // visits are left to onPlayerVisit.
        for (const auto& [key, rotation] : request_.plan) {
            if (key.second != 0) {
                continue;
            }
            const int player = key.first;
            const float from = game_.players[player]->getRotation();
            const int turns = quarterTurnsBetween(from, rotation);
            // An unreachable rotation gives -1 and so no taps; the mismatch is then found when the
            // ball meets the player.
            for (int t = 0; t < std::max(turns, 0); ++t) {
                add({next, playerPoint(player), turnComment(player, from, rotation, false)});
                next += 2;
            }
        }
        const long shot = std::max(request_.shotFrame, next);
        add({shot, screen(game_.ball->getPosition()), "The shot."});
    }

    // The taps due in `frame`, handed to the driver by the caller.
    std::vector<Tap> dueAt(long frame) {
        // The queue is sorted, so due taps are at the front. One whose frame has already gone by
        // is still made now.
        std::vector<Tap> due;
        while (!pending_.empty() && pending_.front().frame <= frame) {
            due.push_back(pending_.front());
            pending_.pop_front();
        }
        return due;
    }

    // The frame whose events come next.
    void startFrame(long frame) { frame_ = frame; }

    void ballMetPlayer(int player, std::optional<Direction>) override {
        if (std::optional<Encounter> met = bounce(Meeting::Player)) {
            met->index = player;
            met->rotation = game_.players[player]->getRotation();
            met->where = game_.players[player]->getPosition();
            met->visit = visits_[player]++;
            note(*met);
            onPlayerVisit(*met);
        }
    }

    void ballMetObstacle(int obstacle) override {
        if (std::optional<Encounter> met = bounce(Meeting::Obstacle)) {
            met->index = obstacle;
            met->where = game_.obstacles[obstacle]->getPosition();
            note(*met);
        }
    }

    void ballMetGate() override {
        if (std::optional<Encounter> met = bounce(Meeting::Gate)) {
            met->where = game_.gateOpen->getPosition();
            note(*met);
        }
    }

    void ballMetBlock(Vec2 pieceAt) override {
        if (std::optional<Encounter> met = bounce(Meeting::Block)) {
            met->where = pieceAt;
            note(*met);
        }
    }

    void starCollected(int star) override { starsCollected_ |= 1u << star; }
    void keyCollected() override { keyCollected_ = true; }
    void magnetCollected() override { magnetCollected_ = true; }
    void toggleFlipped(bool on) override { toggleFlipped_ = on; }
    void attemptEnded(AttemptEnd end) override { ends_.insert(end); }

    // After every frame: the endings and the pieces found by overlap.
    bool finishedAfter(long frame) {
        heading_ = headingOf(game_.ball->getPhysicsBody() != nullptr
                                 ? game_.ball->getPhysicsBody()->getVelocity()
                                 : Vec2{});
        notePiecesMet();
        noteCollections(frame);
        if (request_.onFrame) {
            request_.onFrame(frame, images());
        }
        if (stopped_) {
            result_.ending = Ending::Stopped;
            return true;
        }
        if (ends_.count(AttemptEnd::Goal) > 0) {
            result_.encounters.push_back({frame, Meeting::Goal, 0, lastHeading_, Heading::None,
                                          0.0f, game_.goal->getPosition(), 0});
            return end(Ending::Won, frame);
        }
        if (ends_.count(AttemptEnd::Lost) > 0) {
            return end(Ending::Lost, frame);
        }
        if (!ends_.empty()) {
            const bool byOpponent = ends_.count(AttemptEnd::Crash) > 0;
            result_.encounters.push_back({frame, byOpponent ? Meeting::Opponent : Meeting::Gear, 0,
                                          lastHeading_, Heading::None, 0.0f,
                                          game_.ball->getPosition(), 0});
            return end(byOpponent ? Ending::Crashed : Ending::Blasted, frame);
        }
        if (heading_ != Heading::None) {
            lastHeading_ = heading_;
        }
        if (game_.ballShot && result_.shotFrame == 0) {
            result_.shotFrame = frame;
        }
        if (frame >= request_.frameLimit) {
            return end(Ending::TimedOut, frame);
        }
        return false;
    }

    void noteTapMade(const Tap& tap) { result_.taps.push_back(tap); }

    // Moves the result out, so it is to be called once, when the attempt is over.
    RunResult take() { return std::move(result_); }

private:
    // upper_bound puts a tap behind those already queued for the same frame: the queue stays
    // sorted, and ties keep the order in which they were added.
    void add(Tap tap) {
        const auto at =
            std::upper_bound(pending_.begin(), pending_.end(), tap.frame,
                             [](long frame, const Tap& other) { return frame < other.frame; });
        pending_.insert(at, std::move(tap));
    }

    Vec2 screen(Vec2 layerPoint) const { return game_.convertToWorldSpace(layerPoint); }
    Vec2 playerPoint(int player) const { return screen(game_.players[player]->getPosition()); }

    std::string turnComment(int player, float from, float to, bool inFlight) const {
        const Vec2 p = game_.players[player]->getPosition();
        char text[160];
        std::snprintf(text, sizeof text, "%sthe player at (%g, %g), %g -> %g.",
                      inFlight ? "In flight, " : "", p.x, p.y, from, to);
        return text;
    }

    // A bounce the game's rules made counts once it has changed the ball's heading.
    std::optional<Encounter> bounce(Meeting what) const {
        const Heading now = headingOf(game_.ball->getPhysicsBody()->getVelocity());
        if (now == heading_ || now == Heading::None) {
            return std::nullopt;
        }
        return Encounter{frame_, what, 0, heading_, now, 0.0f, {}, 0};
    }

    void note(const Encounter& met) {
        heading_ = met.out;
        result_.encounters.push_back(met);
    }

    void onPlayerVisit(const Encounter& met) {
        if (request_.taps || met.index < 0) {
            return;
        }
        const auto planned = request_.plan.find({met.index, met.visit});
        if (planned == request_.plan.end()) {
            if (request_.stopAtOpenVisit) {
                result_.openVisit = met;
                stopped_ = true;
            }
            return;
        }
        // The wanted rotation was not reached in time. The ball has now been sent another way than
        // planned, so the attempt is given up.
        if (planned->second != met.rotation) {
            result_.planMissed = true;
            stopped_ = true;
            return;
        }
        const auto following = request_.plan.find({met.index, met.visit + 1});
        if (following == request_.plan.end()) {
            return;
        }
        const int turns = quarterTurnsBetween(met.rotation, following->second);
        // A player met at frame 100 with 225 and wanted at 135 next needs three taps, at frames
        // 102, 104 and 106. If the ball is back before the last one, that visit sees another
        // rotation and the plan counts as missed.
        for (int t = 0; t < turns; ++t) {
            add({met.frame + 2 + 2 * t, playerPoint(met.index),
                 turnComment(met.index, met.rotation, following->second, true)});
        }
    }

    // The pieces whose meeting with the ball is noted, named once for the whole attempt.
    void watchPieces() {
        const auto watch = [this](const engine::Node* piece, std::string name) {
            if (piece != nullptr) {
                watched_.push_back({piece, std::move(name)});
            }
        };
        for (int i = 0; i < 8; ++i) {
            watch(game_.players[i], "player " + std::to_string(i));
        }
        for (int i = 0; i < 4; ++i) {
            watch(game_.obstacles[i], "obstacle " + std::to_string(i));
            watch(game_.opponents[i], "opponent " + std::to_string(i));
        }
        for (int i = 0; i < 3; ++i) {
            watch(game_.stars[i], "star " + std::to_string(i));
        }
        watch(game_.block1, "block 1");
        watch(game_.block2, "block 2");
        watch(game_.gateOpen, "gate");
        watch(game_.toggleTrigger, "toggle");
        watch(game_.key, "key");
        watch(game_.magnet, "magnet");
        watch(game_.blocker, "blocker");
        watch(game_.goal, "goal");
    }

    std::vector<PieceImage> images() const {
        std::vector<PieceImage> shown;
        const auto show = [&shown](const engine::Sprite* piece, const std::string& name) {
            if (piece != nullptr && insideWindow(piece->getPosition())) {
                shown.push_back({name, imageBox(*piece)});
            }
        };
        for (const auto& [piece, name] : watched_) {
            // The toggle's trigger lies under the background; the switch above it is what shows.
            if (name != "toggle") {
                show(dynamic_cast<const engine::Sprite*>(piece), name);
            }
        }
        show(game_.toggleSwitch, "switch");
        show(game_.ball, "ball");
        show(game_.gear1, "gear 1");
        show(game_.gear2, "gear 2");
        return shown;
    }

    void notePiecesMet() {
        for (const auto& [piece, name] : watched_) {
            // The insertion must come last: done earlier, it would mark a piece as met before any
            // overlap, and the real meeting would then be dropped.
            if (insideWindow(piece->getPosition()) && overlaps(game_.ball, piece) &&
                met_.insert(name).second) {
                result_.piecesMet.push_back(name);
            }
        }
    }

    void noteCollections(long frame) {
        for (int i = 0; i < 3; ++i) {
            if ((result_.starsMask & (1u << i)) == 0 && (starsCollected_ & (1u << i)) != 0) {
                result_.starsMask |= 1u << i;
                // Where the ball was: far from the star when its second area took it.
                result_.encounters.push_back({frame, Meeting::Star, i, heading_, heading_, 0.0f,
                                              game_.ball->getPosition(), 0});
            }
        }
        if (result_.keyTaken == 0 && keyCollected_) {
            result_.keyTaken = 1;
            result_.encounters.push_back({frame, Meeting::Key, 0, heading_, heading_, 0.0f, {}, 0});
        }
        if (result_.magnetTaken == 0 && magnetCollected_) {
            result_.magnetTaken = 1;
            result_.encounters.push_back(
                {frame, Meeting::Magnet, 0, heading_, heading_, 0.0f, {}, 0});
        }
        if (toggleFlipped_ && static_cast<std::uint32_t>(*toggleFlipped_) != result_.toggleOn) {
            result_.toggleOn = *toggleFlipped_ ? 1 : 0;
            result_.encounters.push_back({frame,
                                          Meeting::Toggle,
                                          result_.toggleOn ? 1 : 0,
                                          heading_,
                                          heading_,
                                          0.0f,
                                          {},
                                          0});
        }
    }

    bool end(Ending ending, long frame) {
        result_.ending = ending;
        result_.frames = frame;
        result_.stars = static_cast<int>(game_.starsCollected);
        return true;
    }

    const RunRequest& request_;
    Game& game_;
    std::deque<Tap> pending_;
    RunResult result_;
    Heading heading_ = Heading::None;
    Heading lastHeading_ = Heading::None;
    int visits_[8];
    std::vector<std::pair<const engine::Node*, std::string>> watched_;
    std::set<std::string> met_;
    bool stopped_ = false;
    long frame_ = 0;
    // Told by the rules, noted after the frame.
    std::uint32_t starsCollected_ = 0;
    bool keyCollected_ = false;
    bool magnetCollected_ = false;
    std::optional<bool> toggleFlipped_;
    std::set<AttemptEnd> ends_;
};

} // namespace

namespace {

bool everySpriteHasItsImage(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->getTexture() == nullptr) {
        return false;
    }
    const std::vector<engine::Node*>& children = node.getChildren();
    return std::all_of(children.begin(), children.end(),
                       [](const engine::Node* child) { return everySpriteHasItsImage(*child); });
}

// A scene of level 1 is built and looked at, not run: every piece it makes must show its image.
void requirePlaySceneImages(const std::string& assetsDir) {
    WhichLevel = 1;
    const engine::Scene* scene = Game::createSceneWithLayout(*findLevelLayout(1));
    if (!everySpriteHasItsImage(*scene)) {
        throw MissingAssets("the play scene's images are missing from " + assetsDir +
                            "; build the target kb_resources");
    }
}

} // namespace

struct LevelStage::Impl {
    explicit Impl(const std::string& assetsDir)
        : scratch("kb-levels"), stage(assetsDir, scratch.path().string()) {
        engine::Director* director = engine::Director::getInstance();
        director->setAudio(std::make_unique<engine::RecordingAudioEngine>());
        director->getLog().setEchoToStderr(false);
        // Thousands of attempts a run, none of whose progress is kept: a store in memory spares
        // each of them a durable commit to disk.
        director->setKeyValueStore(std::make_unique<engine::KeyValueStore>(
            engine::KeyValueStore::InMemory{}, director->getLog()));
        // The attempts are judged on the pieces' places, never on what a frame shows.
        director->setDrawing(false);
        support::startAsWidePhone();
        requirePlaySceneImages(assetsDir);
    }
    ScratchDirectory scratch;
    support::HeadlessStage stage;
};

LevelStage::LevelStage(const std::string& assetsDir) : impl_(std::make_unique<Impl>(assetsDir)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
LevelStage::~LevelStage() = default;

RunResult LevelStage::run(const RunRequest& request) {
    engine::Director* director = engine::Director::getInstance();
    WhichLevel = request.level;
    isPauseScreenOpen = false;
    // Every attempt is a player's first, with the level's help page still to be seen.
    if (const std::optional<int> page = helpPageForLevel(request.level)) {
        director->getKeyValueStore().setBoolForKey("help" + std::to_string(*page), false);
    }
    engine::Scene* scene = Game::createSceneWithLayout(*request.layout);
    Game* game = dynamic_cast<Game*>(scene->getChildren().front());
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    Attempt attempt(request, *game);
    attempt.scheduleOpeningTaps();

    long frame = 0;
    platform::HeadlessDriver& driver = impl_->stage.driver();
    while (true) {
        ++frame;
        attempt.startFrame(frame);
        for (const Tap& tap : attempt.dueAt(frame)) {
            driver.tap(tap.point);
            attempt.noteTapMade(tap);
        }
        driver.advanceFrames(1);
        if (attempt.finishedAfter(frame)) {
            break;
        }
    }
    RunResult result = attempt.take();
    if (result.frames == 0) {
        result.frames = frame;
    }
    return result;
}

} // namespace leveltools
