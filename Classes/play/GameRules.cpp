// The rules of play bound by the set-up. They do nothing yet beyond what the engine needs: the
// contact handler lets no contact act physically and a touch is always taken.

#include "play/Game.h"

void Game::HandleEnterStage() {
    engine::Layer::onEnter();
}

void Game::HandleFrameUpdate(float) {}

bool Game::HandleTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void Game::HandleTouchMoved(engine::Touch*, engine::Event*) {}

void Game::HandleTouchEnded(engine::Touch*, engine::Event*) {}

bool Game::HandleContactBegin(engine::PhysicsContact&) {
    return false;
}

void Game::HandleContactSeparate(engine::PhysicsContact&) {}

void Game::CallHelpScreen(float) {}

void Game::updateForObstacles(float) {}

void Game::ActivateBlocker(float) {}
