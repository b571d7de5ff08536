#pragma once

#include "screens/ScreenExit.h"

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
} // namespace engine

// The lose pop-up: a booing crowd, the defeat panel, and retry, the title
// screen, the level selection and sharing. A lost attempt records nothing and
// submits nothing.
class GameOverPopUp : public engine::Layer {
public:
    // `stars` is ignored: however many were collected before the loss, the pop-up
    // is the same. Null when the layer cannot be set up; the caller's fade then
    // has nothing to show.
    static engine::Scene* createScene(unsigned stars);

    ~GameOverPopUp() override;
    void onEnter() override;
    bool init() override;

    // Button callbacks; the pressed item is ignored.
    void GoToGameScene(engine::Ref* sender);
    void GoToTitleScene(engine::Ref* sender);
    void GoToLevelScene(engine::Ref* sender);
    void ShareScene(engine::Ref* sender);

    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;

    engine::MenuItemImage* retryButton = nullptr;
    engine::MenuItemImage* homeButton = nullptr;
    engine::MenuItemImage* menuButton = nullptr;
    engine::MenuItemImage* shareButton = nullptr;

protected:
    GameOverPopUp() = default;

private:
    ScreenExit exit_;

    void createButtons();
    // Each button that leads away notes `message` in the log on its way out.
    void leaveTo(const char* message, engine::Scene* (*buildScene)());
};
