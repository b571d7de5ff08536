// The hooks bound by the set-up that the rules leave as the engine has them: a touch that moves
// or ends and a contact that ends change nothing. The rules themselves live in their own files.

#include "play/Game.h"

void Game::HandleEnterStage() {
    engine::Layer::onEnter();
}

void Game::HandleFrameUpdate(float) {}

void Game::HandleTouchMoved(engine::Touch*, engine::Event*) {}

void Game::HandleTouchEnded(engine::Touch*, engine::Event*) {}

void Game::HandleContactSeparate(engine::PhysicsContact&) {}
