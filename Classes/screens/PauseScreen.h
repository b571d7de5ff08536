#pragma once

#include "screens/ScreenExit.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The pause overlay: resume, retry, the level selection, and the music and
// sound switches, over a frozen play area. It is not a scene: the play scene's
// pause step adds it to the play layer (at z-order 10000, after pausing the
// layer's other children) and sets `isPauseScreenOpen`. Resume clears the flag
// and takes the overlay away 0.1 s later; the play scene's own poll then
// unfreezes the play area. Retry and the level selection replace the whole
// scene.
//
// Its touch listener claims every touch but does not swallow it, so the same
// touch reaches the play layer beneath afterwards: the touch that presses
// resume arrives there with the flag already clear.
class PauseScreen : public engine::Layer {
public:
    // The overlay, set up and autoreleased, for the caller to add to the play
    // layer; null when the engine's layer could not be set up.
    static PauseScreen* create();

    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 touchPoint{}; // the latest touch, in the overlay's coordinates
    engine::Sprite* resumeButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* musicButton = nullptr;
    engine::Sprite* retryButton = nullptr;
    engine::Sprite* menuButton = nullptr;

protected:
    PauseScreen() = default;

private:
    ScreenExit exit_;

    engine::Vec2 toOverlay(const engine::Touch* touch) const;
    bool hits(const engine::Sprite* button) const;

    void openLevelSelection();
    void resume();
    void retry();
    void switchSound();
    void switchMusic();
};
