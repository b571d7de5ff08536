#pragma once

#include "screens/ScreenExit.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

#include <initializer_list>

namespace engine {
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
} // namespace engine

// What the win screen and the lose pop-up share: the backdrop with a panel over it, and the
// buttons retry (the play scene of `WhichLevel` again), home (the title screen), menu (the level
// selection) and share. Retry, home and menu lead away at most once; share asks for the host's
// share sheet on every tap until then.
class ResultScreen : public engine::Layer {
public:
    ~ResultScreen() override;
    void onEnter() override;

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
    // What the debug log notes as retry, home and menu lead away; null notes nothing.
    struct LeavingNotes {
        const char* retry = nullptr;
        const char* home = nullptr;
        const char* menu = nullptr;
    };
    struct ButtonPlaces {
        engine::Vec2 retry;
        engine::Vec2 home;
        engine::Vec2 menu;
        engine::Vec2 share;
    };

    explicit ResultScreen(LeavingNotes notes) : notes_(notes) {}

    // A new scene holding `screen`; null when the screen could not be set up, so that the
    // caller's fade has nothing to show and the running scene stays.
    static engine::Scene* sceneHolding(ResultScreen* screen);

    // The background centred on the visible area, with the dimming overlay over it.
    void addBackdrop();
    // The panel `image` at `position`, over everything added before it.
    void addPanel(const char* image, engine::Vec2 position);
    // The four buttons above at their places, for the caller to put in its menu.
    void createSharedButtons(const ButtonPlaces& places);
    // One menu of `buttons`, in this order, placed so that the buttons' positions are the layer's.
    void addMenu(std::initializer_list<engine::MenuItemImage*> buttons);

    // The first call plays the click, turns input off, writes `note` (if any) to the debug log
    // and answers true; later calls do nothing and answer false.
    bool beginLeaving(const char* note);

    // The score the share sheet is asked to show.
    virtual float sharedScore() const = 0;

private:
    ScreenExit exit_;
    LeavingNotes notes_;

    void leaveTo(const char* note, engine::Scene* (*buildScene)());
};
