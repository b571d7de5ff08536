#pragma once

#include "screens/ResultScreen.h"

// The win screen: reveals the stars just won one after another, records the
// result and opens the next level, submits both leaderboard totals, and offers
// retry, the next level, the title screen, the level selection and sharing.
// Everything is recorded while the scene is being built, before the caller's
// fade shows it.
class GameOver : public ResultScreen {
public:
    // Stores `stars` in `score1`, then builds the screen for the level in
    // `WhichLevel`. Null when the layer cannot be set up; the caller's fade then
    // has nothing to show and the running scene stays.
    static engine::Scene* createScene(unsigned stars);

    bool init() override;

    // The next-level button's callback; the pressed item is ignored. Retry, home, menu and
    // share are the result screens' own.
    void GoToLevel2Scene(engine::Ref* sender);

    // The burst and chime of stars 1, 2 and 3 once each has grown to full size.
    void ParticleStar(float dt);
    void ParticleStar1(float dt);
    void ParticleStar2(float dt);

    engine::Sprite* filledStar1 = nullptr;
    engine::Sprite* filledStar2 = nullptr;
    engine::Sprite* filledStar3 = nullptr;
    bool isLastLevel = false; // there is no level after the one just won

    engine::MenuItemImage* nextLevelButton = nullptr;

protected:
    GameOver() : ResultScreen({}) {}

    float sharedScore() const override;

private:
    void createButtons();
    void revealStars(unsigned stars);
};
