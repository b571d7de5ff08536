#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>

namespace engine {
class Event;
class PhysicsBody;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
struct PhysicsContact;
} // namespace engine

class AttemptEvents;
enum class Direction;
using LaunchDirection = Direction;
struct LevelLayout;
struct LevelSetUp;

// The play scene's layer: one attempt at one level. It owns every piece of the level, the
// heads-up display and the state of the attempt. A new layer is built for every attempt; the
// engine discards the old one with its scene.
//
// The set-up runs in three stages, always in this order: the inventory of pieces with their
// bodies and the heads-up display (every optional piece parked far outside the window), the
// layout of the level, which moves the pieces the level uses and makes its gears, and the tail,
// which reads back what the layout placed. The rules of play live in their own file and reach the
// pieces through the members below; a body other than the gate's is reached through its sprite.
//
// Every member starts null, false or zero: an attempt starts from nothing but the pieces built.
class Game : public engine::Layer {
public:
    // A new scene with a physics world without gravity, holding one new layer for `WhichLevel`.
    static engine::Scene* createScene();
    // The same for a record made elsewhere (a level still being designed, a test); `WhichLevel`
    // still picks the launch direction, goal rotation, help page and level number.
    static engine::Scene* createSceneWithLayout(const LevelLayout& layout);
    // The set-up layer, autoreleased, or null when the engine's layer could not be set up.
    static Game* create();
    static Game* createWithLayout(const LevelLayout& layout);

    ~Game() override;
    void onEnter() override;
    void update(float dt) override;
    bool init() override;

    // The engine's behaviour on entering the stage, nothing more.
    void HandleEnterStage();
    // The layer's own per-frame hook; the per-frame rules are `updateForObstacles`.
    void HandleFrameUpdate(float dt);
    // The tutorial guides the touches its own way.
    virtual bool HandleTouchBegan(engine::Touch* touch, engine::Event* event);
    void HandleTouchMoved(engine::Touch* touch, engine::Event* event);
    void HandleTouchEnded(engine::Touch* touch, engine::Event* event);
    // True lets the contact act physically: only the ball reaching the goal does.
    bool HandleContactBegin(engine::PhysicsContact& contact);
    void HandleContactSeparate(engine::PhysicsContact& contact);
    void CallHelpScreen(float unused);
    void updateForObstacles(float dt);
    void ActivateBlocker(float dt);
    // Clears the toggle's lock half a second after a flip.
    void EnableLight(float dt);
    // One dot of the ball's trail.
    void createTail();

    // How an attempt ends and what it counts.
    void CollectStar();
    // Releases the bounce lock; the name is the timer's, it changes no opacity.
    void ChangeOpacity(float dt);
    // The lose pop-up after a crash; the pop-up's retry is what starts the level again.
    void RestartLevel(float dt);
    // The ball has left the play area.
    void GotoGameOver();
    void gameoverScene(float dt);
    void OpenGameOver(float dt);

    // The pause overlay over a frozen play area, and the poll that thaws it.
    void OpenPauseScreen();
    void updateModeForPauseScreen(float dt);

    // Moves the pieces the level's record uses and makes its gears; a level without a record
    // keeps every piece where the inventory left it.
    void ApplyLevelLayout(int level);
    void ApplyLevelLayout(const LevelLayout& layout);

    engine::Sprite* background = nullptr;
    engine::Sprite* block1 = nullptr;
    engine::Sprite* block2 = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Sprite* goalShadow = nullptr;
    engine::Sprite* toggleTrigger = nullptr;
    engine::Sprite* launchHint = nullptr;
    engine::Sprite* helpBackground = nullptr;
    engine::Sprite* helpImage = nullptr;
    engine::SkeletonAnimation* confettiAnimation = nullptr;
    bool trailOn = false;
    std::int32_t frameCount = 0;
    bool ballLost = false;
    bool ballShot = false;
    bool toggleOn = false; // false: the gate is closed
    bool toggleLock = false;
    bool helpShown = false;
    bool bounceLock = false;
    // Told what the rules do as they do it; nobody listens in the game itself.
    AttemptEvents* attemptEvents = nullptr;
    engine::Size winSize{};
    engine::Sprite* ballProbeSmall = nullptr; // the gear test
    engine::Sprite* ballProbe = nullptr;      // the block, key, magnet and blocker tests
    engine::Sprite* key = nullptr;
    engine::Sprite* goalLock = nullptr;
    engine::Sprite* goalLockShadow = nullptr;
    engine::Sprite* goal = nullptr;
    engine::Sprite* block1Shadow = nullptr;
    engine::Sprite* block2Shadow = nullptr;
    engine::Sprite* blocker = nullptr;
    engine::Sprite* goalBall = nullptr;
    std::array<engine::Sprite*, 8> players{};
    std::array<engine::Sprite*, 8> playerShadows{};
    std::array<engine::Sprite*, 4> obstacles{};
    std::array<engine::Sprite*, 4> obstacleShadows{};
    std::array<engine::Sprite*, 4> opponents{};
    engine::Sprite* gear1 = nullptr;
    engine::Sprite* gear2 = nullptr;
    engine::Sprite* gateOpen = nullptr;
    engine::Sprite* gateLock = nullptr;
    engine::Sprite* toggleSwitch = nullptr;
    std::array<engine::Sprite*, 8> playerHitAreas{};
    std::array<engine::Sprite*, 3> stars{};
    engine::Sprite* hudStar1 = nullptr;
    engine::Sprite* starAltArea1 = nullptr;
    engine::Sprite* hudStar2 = nullptr;
    engine::Sprite* starAltArea2 = nullptr;
    engine::Sprite* hudStar3 = nullptr;
    engine::Sprite* starAltArea3 = nullptr;
    std::array<engine::Sprite*, 3> hudEmptyStars{};
    engine::Sprite* keyShadow = nullptr;
    engine::Sprite* magnetShadow = nullptr;
    engine::Sprite* blockerShadow = nullptr;
    std::array<engine::Sprite*, 4> opponentShadows{};
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* magnet = nullptr;
    engine::Sprite* keyPickupArea = nullptr;
    engine::Sprite* gateLockShadow = nullptr;
    std::int32_t lastBlockHit = 0; // 1 or 2 once the ball probe has met a fixed block
    engine::Vec2 velocityUp{};
    engine::Vec2 velocityDown{};
    engine::Vec2 velocityRight{};
    engine::Vec2 velocityLeft{};
    engine::PhysicsBody* gateBody = nullptr;
    std::uint32_t starsCollected = 0;

protected:
    Game() = default;

    // The whole set-up for what the level decides: the engine's layer, then the three stages.
    bool initWithSetUp(const LevelSetUp& setUp);

    // The shot without its velocity, which the caller gives: the ball stops pulsing and is shot
    // with its trail on, the launch hint goes and the shot sounds.
    void StartShot();
    // A quarter turn of player `index` and its shadow, with its click.
    void TurnPlayer(std::size_t index);
    // The ball has reached the goal: what becomes of the ball and the two bodies, then the
    // celebration. The answer is the contact's. The tutorial keeps its ball in view.
    virtual bool EndAtGoal();
    // Every player and its shadow, parked ones too, spinning for ever.
    void SpinPlayersForever();
    // "Goal!!", input off, the confetti, the win sound and the win screen 2.5 s later.
    void CelebrateGoal();

    // The first and last stages of the set-up, around the layout.
    void createInventory(bool withGoalBall = true);
    void createSetUpTail(const LevelSetUp& setUp);

private:
    static engine::Scene* createSceneFor(const LevelLayout* layout);
    static Game* createFor(const LevelLayout* layout);

    // Parts of the inventory, in the order they are made.
    void createProbesBlocksAndMagnet();
    void createHeadsUpDisplay();
    void createGoalToggleAndBall(bool withGoalBall);
    void createGateAndStars();
    void createKeyOpponentsObstaclesAndPlayers();
    void createGoalLockAndBlocker();

    // Parts of the tail.
    void createLaunchHint(LaunchDirection direction);
    void createEmptyStarSlots();
    void bindListeners();
    void orientGoal(float rotation);
    void snapCompanions();
    void createConfetti();
};
