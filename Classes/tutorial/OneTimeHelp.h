#pragma once

#include "play/Game.h"

#include <cstdint>

namespace engine {
class Label;
} // namespace engine

// The guided first level, shown once in place of level 1. It is the play scene on one fixed
// layout, with a label that says what to do and a blinking hand beside the piece to tap: the
// user turns the one player twice, which locks it, and then shoots. Every rule of play is the
// play scene's own; only the touch handler and the goal's ending are the tutorial's, and its
// pause button is drawn but never reacts.
class OneTimeHelp : public Game {
public:
    // A new scene with a physics world without gravity, holding one new tutorial layer.
    static engine::Scene* createScene();
    // The set-up layer, autoreleased, or null when the engine's layer could not be set up.
    static OneTimeHelp* create();

    ~OneTimeHelp() override;
    bool init() override;

    // Two accepted turns of the player, then the shot straight up; no pause button.
    bool HandleTouchBegan(engine::Touch* touch, engine::Event* event) override;

    std::int32_t rotateTapCount = 0; // taps on the player that turned it
    engine::Label* tutorialLabel = nullptr;
    engine::Sprite* handPointer = nullptr;

protected:
    OneTimeHelp() = default;

    // The ball stays in view beside the goal instead of vanishing into it.
    bool EndAtGoal() override;

private:
    void createGuidance();
};
