#pragma once

#include "screens/ResultScreen.h"

// The lose pop-up: a booing crowd, the defeat panel, and retry, the title
// screen, the level selection and sharing. A lost attempt records nothing and
// submits nothing.
class GameOverPopUp : public ResultScreen {
public:
    // `stars` is ignored: however many were collected before the loss, the pop-up
    // is the same. Null when the layer cannot be set up; the caller's fade then
    // has nothing to show.
    static engine::Scene* createScene(unsigned stars);

    bool init() override;

protected:
    // Each button that leads away notes in the log on its way out.
    GameOverPopUp()
        : ResultScreen({.retry = "retry button pressed",
                        .home = "Home button pressed",
                        .menu = "menu button pressed"}) {}

    float sharedScore() const override;
};
