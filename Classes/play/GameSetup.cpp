// The common set-up of the play scene: every piece of the fixed inventory with its body, shadow
// and idle action, and the heads-up display. Every level gets the whole inventory; a piece the
// level does not use stays parked far outside the window and is never reached.

#include "play/Game.h"
#include "play/IdleActions.h"
#include "play/PieceBodies.h"

#include "shell/NativeInterface.h"
#include "shell/SceneBuilding.h"
#include "shell/SharedValues.h"
#include "shell/TimedSoundAction.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <string>

using engine::Sprite;
using engine::Vec2;

namespace {

// Parking places, far outside the play area.
constexpr Vec2 block1Park{139.0f, 99638.0f};
constexpr Vec2 farPark{10000.0f, 9999.0f};
constexpr Vec2 goalSidePark{99908.681f, 728.0f};
constexpr Vec2 enemyPark{50000.0f, 50000.0f};
constexpr Vec2 playerPark{50000.0f, 50041.0f};
constexpr Vec2 starAltAreaPark{55555.0f, 555555.0f};
constexpr float gateParkX = 999999.0f;

constexpr Vec2 ballStart{407.0f, 220.0f};
constexpr float pieceScale = 1.0f;
constexpr float goalScale = 0.7f;
constexpr float opponentScale = 0.8f;
constexpr float probeSmallScale = 0.3f;
constexpr float toggleTriggerScale = 0.6f;

// Hidden helpers (probes, pickup areas, hit areas) are drawn, but all but invisibly.
constexpr std::uint8_t invisibleOpacity = 1;
constexpr std::uint8_t shadowOpacity = 50;

constexpr int underBackground = -100;
constexpr int starAltAreaZ = -10;
constexpr int goalZ = 1;
constexpr int ballZ = 20;
constexpr int scorePlateZ = 50;
constexpr int levelLabelZ = 100;
constexpr int rainZ = 999;
constexpr int starTag = 10;
constexpr int hudTag = 0;

Sprite* makeSprite(const char* image, Vec2 position, float scale = pieceScale) {
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

Sprite* makeInvisible(const char* image, Vec2 position, float scale = pieceScale) {
    Sprite* sprite = makeSprite(image, position, scale);
    sprite->setOpacity(invisibleOpacity);
    return sprite;
}

// A black copy of the piece's image at half-transparent strength; the tail and the rules keep it
// 10 units right of its piece.
Sprite* addShadow(Game* layer, const char* image, Vec2 position, float scale = pieceScale) {
    Sprite* shadow = makeSprite(image, position, scale);
    shadow->setColor(engine::colors::black);
    shadow->setOpacity(shadowOpacity);
    layer->addChild(shadow, 0);
    return shadow;
}

Sprite* addPiece(Game* layer, const char* image, Vec2 position, float scale = pieceScale,
                 int zOrder = 0) {
    Sprite* sprite = makeSprite(image, position, scale);
    layer->addChild(sprite, zOrder);
    return sprite;
}

// A fixed box body on the piece before it joins the layer.
Sprite* addPieceWithBox(Game* layer, const char* image, Vec2 position, float scale,
                        const BoxBody& box, int zOrder = 0) {
    Sprite* sprite = makeSprite(image, position, scale);
    attachBoxBody(sprite, box);
    layer->addChild(sprite, zOrder);
    return sprite;
}

constexpr float fixedPieceMass = 8.0f;
constexpr float hitAreaMass = 80.0f;

const BoxBody block1Box{1.5f, 1.2f, defaultMaterial, BodyKind::Block, fixedPieceMass};
const BoxBody block2Box{2.0f, 2.0f, defaultMaterial, BodyKind::Block, fixedPieceMass};
const BoxBody goalBox{4.0f, 4.0f, defaultMaterial, BodyKind::Goal};
const BoxBody gateBox{1.0f, 1.0f, defaultMaterial, BodyKind::GateClosed};
const BoxBody opponentBox{2.0f, 1.4f, defaultMaterial, BodyKind::Opponent, fixedPieceMass};
const BoxBody obstacleBox{1.9f, 1.3f, defaultMaterial, BodyKind::Obstacle, fixedPieceMass};
const BoxBody hitAreaBox{4.7f, 4.7f, bouncingMaterial, BodyKind::Player, hitAreaMass, false};
const BoxBody goalLockBox{1.1f, 1.3f, defaultMaterial, BodyKind::Block, fixedPieceMass};
const BoxBody blockerBox{1.0f, 1.0f, defaultMaterial, BodyKind::BlockerOff, fixedPieceMass};

// A star's own box is a third of its image; its second pickup area is the whole image, with the
// same kind, so the rules cannot tell which of the two the ball met.
BoxBody starBox(BodyKind kind) {
    return {3.0f, 3.0f, defaultMaterial, kind};
}
BoxBody starAltAreaBox(BodyKind kind) {
    return {1.0f, 1.0f, defaultMaterial, kind};
}

constexpr float whistleDelay = 0.5f;
constexpr float whistleDuration = 0.47f;

} // namespace

void Game::createInventory(bool withGoalBall) {
    NativeInterface::GASetScreen("Kickbounce : Playarea");
    engine::Director* director = engine::Director::getInstance();
    winSize = director->getWinSize();
    runAction(
        engine::Sequence::create(engine::DelayTime::create(whistleDelay),
                                 TimedSoundAction::create("whistle.mp3", whistleDuration, 1)));
    isPauseScreenOpen = false;

    velocityUp = {0.0f, 400.0f};
    velocityDown = {0.0f, -400.0f};
    velocityRight = {400.0f, 0.0f};
    velocityLeft = {-400.0f, 0.0f};

    background = addPiece(this, "bg.png", {winSize.width / 2.0f, winSize.height / 2.0f});

    AddParticle(this, "Rain.plist", {512.0f, 768.0f}, false, false, rainZ);
    createProbesBlocksAndMagnet();
    createHeadsUpDisplay();
    createGoalToggleAndBall(withGoalBall);
    createGateAndStars();
    createKeyOpponentsObstaclesAndPlayers();
    createGoalLockAndBlocker();
}

void Game::createProbesBlocksAndMagnet() {
    ballProbeSmall = makeInvisible("ball.png", {0.0f, 0.0f}, probeSmallScale);
    addChild(ballProbeSmall, underBackground);
    ballProbe = makeInvisible("ball.png", {1.0f, 1.0f});
    addChild(ballProbe, underBackground);

    block1Shadow = addShadow(this, "object.png", block1Park);
    block1 = Sprite::create("object.png");
    block1->setPosition(block1Park);
    attachBoxBody(block1, block1Box);
    addChild(block1, 0);
    block1->setScale(pieceScale);

    block2Shadow = addShadow(this, "object_1.png", farPark);
    block2 = addPieceWithBox(this, "object_1.png", farPark, pieceScale, block2Box);

    // The magnet's shadow is added after the magnet, so it is drawn over it.
    magnet = addPiece(this, "obj_magnet.png", farPark);
    magnet->runAction(createMagnetSquash());
    magnetShadow = addShadow(this, "obj_magnet.png", farPark);
    magnetShadow->runAction(createMagnetSquash());

    keyPickupArea = makeInvisible("white.png", farPark);
    addChild(keyPickupArea, underBackground);
}

// Left items move left and right items right by the wide-screen offset; the layer's horizontal
// squeeze brings them back inside the window.
void Game::createHeadsUpDisplay() {
    createSprite(this, "bg_scores.png", {512.0f, 733.6f}, 1.0f, 1.0f, hudTag, scorePlateZ);
    createSprite(this, "bg_stars.png", {134.97f - I5Width, 735.1f}, 1.0f, 1.0f, hudTag, 0);
    createSprite(this, "bg_paused.png", {I5Width + 889.03f, 735.1f}, 1.0f, 1.0f, hudTag, 0);

    char levelNumber[16];
    std::snprintf(levelNumber, sizeof levelNumber, "%03d", WhichLevel);
    createLabelWithTTF(this, levelNumber, "COUTURE-BOLD.TTF", {578.84f, 734.69f}, 35.0f,
                       engine::Color3B{160, 51, 21}, hudTag, levelLabelZ);

    pauseButton = addPiece(this, "btn_pause.png", {I5Width + 967.26f, 735.1f});
}

void Game::createGoalToggleAndBall(bool withGoalBall) {
    goalShadow = addShadow(this, "goal.png", goalSidePark, goalScale);
    toggleSwitch = addPiece(this, "obj_toggle_off.png", goalSidePark);
    toggleTrigger =
        addPiece(this, "obj_toggle_off.png", goalSidePark, toggleTriggerScale, underBackground);

    // The goal ball is made after the ball but added before it.
    ball = Sprite::create("ball.png");
    if (withGoalBall) {
        goalBall = Sprite::create("ball.png");
        goalBall->setPosition(ballStart);
        goalBall->setVisible(false);
        addChild(goalBall, 0);
    }
    ball->setPosition(ballStart);
    ball->runAction(createBallPulse());
    attachBallBody(ball);
    addChild(ball, ballZ);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    goal = addPieceWithBox(this, "goal.png", {visible.width - 230.0f, visible.height - 200.0f},
                           goalScale, goalBox, goalZ);
}

void Game::createGateAndStars() {
    const float gateParkY = engine::Director::getInstance()->getVisibleSize().height - 200.0f;
    gateLockShadow = addShadow(this, "obj_coin_lock.png", {gateParkX, gateParkY});
    gateOpen = makeSprite("obj_coin_open.png", {gateParkX, gateParkY});
    gateBody = attachBoxBody(gateOpen, gateBox);
    addChild(gateOpen, 0);

    // Every level places the three stars; until then they wait at the layer's origin.
    constexpr BodyKind starKinds[3] = {BodyKind::Star1, BodyKind::Star2, BodyKind::Star3};
    Sprite** altAreas[3] = {&starAltArea1, &starAltArea2, &starAltArea3};
    for (int i = 0; i < 3; ++i) {
        stars[i] = Sprite::create("star_fill_gameplay.png");
        stars[i]->setTag(starTag);
        attachBoxBody(stars[i], starBox(starKinds[i]));
        addChild(stars[i], 0);

        Sprite* area = makeInvisible("white.png", starAltAreaPark);
        area->setTag(starTag);
        attachBoxBody(area, starAltAreaBox(starKinds[i]));
        addChild(area, starAltAreaZ);
        *altAreas[i] = area;
    }
    for (Sprite* star : stars) {
        star->runAction(createPickupWobble());
    }
}

void Game::createKeyOpponentsObstaclesAndPlayers() {
    gateLock = addPiece(this, "obj_coin_lock.png", goalSidePark);
    keyShadow = addShadow(this, "obj_key.png", goalSidePark);
    keyShadow->runAction(createPickupWobble());
    key = addPiece(this, "obj_key.png", goalSidePark);
    key->runAction(createPickupWobble());

    for (Sprite*& shadow : opponentShadows) {
        shadow = addShadow(this, "opponent.png", enemyPark, opponentScale);
    }
    for (Sprite*& opponent : opponents) {
        opponent = addPieceWithBox(this, "opponent.png", enemyPark, opponentScale, opponentBox);
    }
    for (Sprite*& shadow : obstacleShadows) {
        shadow = addShadow(this, "object.png", enemyPark);
    }
    for (Sprite*& obstacle : obstacles) {
        obstacle = addPieceWithBox(this, "object.png", enemyPark, pieceScale, obstacleBox);
    }
    for (Sprite*& shadow : playerShadows) {
        shadow = addShadow(this, "player.png", playerPark);
    }
    // A player has no body of its own: its hit area, put on it by the tail, carries it.
    for (Sprite*& player : players) {
        player = addPiece(this, "player.png", playerPark);
    }
    for (Sprite*& hitArea : playerHitAreas) {
        hitArea = makeInvisible("images.png", {0.0f, 0.0f});
        attachBoxBody(hitArea, hitAreaBox);
        addChild(hitArea, 0);
    }
}

void Game::createGoalLockAndBlocker() {
    goalLockShadow = addShadow(this, "obj_goal_lock.png", farPark, goalScale);
    goalLock = addPieceWithBox(this, "obj_goal_lock.png", farPark, goalScale, goalLockBox);
    blockerShadow = addShadow(this, "obj_blocker_off.png", farPark);
    blocker = addPieceWithBox(this, "obj_blocker_off.png", farPark, pieceScale, blockerBox);
}
