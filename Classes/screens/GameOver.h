#pragma once

#include "screens/ScreenExit.h"

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
} // namespace engine

// The win screen: reveals the stars just won one after another, records the
// result and opens the next level, submits both leaderboard totals, and offers
// retry, the next level, the title screen, the level selection and sharing.
// Everything is recorded while the scene is being built, before the caller's
// fade shows it.
class GameOver : public engine::Layer {
public:
    // Stores `stars` in `score1`, then builds the screen for the level in
    // `WhichLevel`. Null when the layer cannot be set up; the caller's fade then
    // has nothing to show and the running scene stays.
    static engine::Scene* createScene(unsigned stars);

    ~GameOver() override;
    void onEnter() override;
    bool init() override;

    // Button callbacks; the pressed item is ignored.
    void GoToGameScene(engine::Ref* sender);
    void GoToLevel2Scene(engine::Ref* sender);
    void GoToTitleScene(engine::Ref* sender);
    void GoToLevelScene(engine::Ref* sender);
    void ShareScene(engine::Ref* sender);

    // The burst and chime of stars 1, 2 and 3 once each has grown to full size.
    void ParticleStar(float dt);
    void ParticleStar1(float dt);
    void ParticleStar2(float dt);

    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* filledStar1 = nullptr;
    engine::Sprite* filledStar2 = nullptr;
    engine::Sprite* filledStar3 = nullptr;
    bool isLastLevel = false; // there is no level after the one just won

    engine::MenuItemImage* retryButton = nullptr;
    engine::MenuItemImage* nextLevelButton = nullptr;
    engine::MenuItemImage* homeButton = nullptr;
    engine::MenuItemImage* menuButton = nullptr;
    engine::MenuItemImage* shareButton = nullptr;

protected:
    GameOver() = default;

private:
    ScreenExit exit_;

    void createButtons();
    void revealStars(unsigned stars);
};
