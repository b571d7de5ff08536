#pragma once

#include "screens/ScreenExit.h"

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// The title screen: the swinging title, a bobbing play button that leads to the level
// selection, the more-games button and, in the top-left corner, the settings button that fans
// out music, sound, rate, leaderboards and help. Building it signs the user in and sends the
// level selection back to its first page.
//
// Every button but help reacts only while its idle loop is the one action it runs, so never
// during its entrance, its tap feedback or a fan-out move.
class MainScreen : public engine::Layer {
public:
    // The settings button's tag tells whether the fan-out is open.
    static constexpr int SettingsClosedTag = 100;
    static constexpr int SettingsOpenTag = 101;
    // Tag and z-order of the hint overlay on this layer.
    static constexpr int HelpOverlayTag = 9999;

    static engine::Scene* createScene();
    // The set-up layer, autoreleased, or null when the engine's layer could not be set up.
    static MainScreen* create();

    ~MainScreen() override;
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Puts the photo flash on a new random point near the top of the screen.
    void ChangePosition();

    engine::Size winSize{};
    engine::Sprite* background = nullptr;
    engine::Vec2 touchPoint{}; // the latest touch, in the layer's coordinates
    engine::Vec2 settingsHome{};
    engine::Vec2 soundTarget{};
    engine::Vec2 musicTarget{};
    engine::Vec2 rateTarget{};
    engine::Vec2 leaderboardTarget{};
    engine::Sprite* titleImage = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* musicButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* settingsButton = nullptr;
    engine::Sprite* rateButton = nullptr;
    engine::Sprite* leaderboardButton = nullptr;
    engine::Sprite* helpButton = nullptr;
    engine::Sprite* photoFlash = nullptr;

protected:
    MainScreen() = default;

private:
    ScreenExit exit_;

    void createChildren();
    void startTitleAndPlayLoops();
    void startIdleWiggles();
    void startPhotoFlash();

    bool isFanOutOpen() const;
    void openFanOut();
    void closeFanOut();
    void openHintOverlay();
    void openLevelSelection();
    void switchMusic();
    void switchSound();
};
