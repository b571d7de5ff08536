// The play scene's touches: a touch takes away a help page, or opens the pause, shoots the
// ball once per attempt and turns every player piece under it by a quarter turn.

#include "play/Game.h"
#include "play/RuleHelpers.h"
#include "play/levels/LevelTables.h"

#include "shell/SharedValues.h"

#include "engine/actions/RotateActions.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// Far outside the window, where a dismissed page stays for the rest of the attempt.
constexpr Vec2 dismissedHelpPlace{5999999.0f, 999999.0f};

bool hits(const engine::Node* piece, Vec2 point) {
    return piece->getBoundingBox().containsPoint(point);
}

void dismissHelpPage(Game& game) {
    game.helpImage->setVisible(false);
    game.helpBackground->setVisible(false);
    game.helpImage->setPosition(dismissedHelpPlace);
    game.helpBackground->setPosition(dismissedHelpPlace);
    game.helpShown = false;
}

} // namespace

// The idle pulse stops with the shot, so the ball keeps whatever scale it had reached.
void Game::StartShot() {
    ball->stopAllActions();
    ballShot = true;
    trailOn = true;
    launchHint->setVisible(false);
    rules::playSound("ev_ball_shot.mp3");
}

// The turn lands at the next action step, before the next physics step. The shadow aims at the
// rotation read again, which the turn has not changed yet, so both aim at the same angle.
void Game::TurnPlayer(std::size_t index) {
    engine::Sprite* player = players[index];
    rules::playSound("button_click.mp3");
    const float rotation = player->getRotation();
    player->runAction(engine::RotateTo::create(0.0f, rotation + 90.0f));
    playerShadows[index]->runAction(engine::RotateTo::create(0.0f, player->getRotation() + 90.0f));
}

bool Game::HandleTouchBegan(engine::Touch* touch, engine::Event*) {
    const Vec2 point = convertTouchToNodeSpace(touch);

    if (helpImage != nullptr && hits(helpImage, point)) {
        dismissHelpPage(*this);
        return false;
    }
    if (isPauseScreenOpen || helpShown) {
        return false;
    }
    engine::Director::getInstance()->getLog().logf("%f   %f", static_cast<double>(point.x),
                                                   static_cast<double>(point.y));

    if (hits(pauseButton, point)) {
        OpenPauseScreen();
        return false;
    }
    if (hits(ball, point) && !ballShot) {
        StartShot();
        if (WhichLevel >= 1 && WhichLevel <= levelCount) {
            ball->getPhysicsBody()->setVelocity(rules::velocityOf(
                *this, levelLaunchDirections[static_cast<std::size_t>(WhichLevel - 1)]));
        }
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (hits(players[i], point)) {
            TurnPlayer(i);
        }
    }
    return true;
}
