/*
 * Carries out the steps of leaving a screen: a one-time guard with click and input lock, the cache
 * clearing, and the fade.
 */
#include "screens/ScreenExit.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

bool ScreenExit::begin() {
    if (begun_) {
        return false;
    }
    begun_ = true;
    director().getAudio().playEffect("btn.mp3");
    director().getEventDispatcher()->setEnabled(false);
    return true;
}

void EmptyTextureCache() {
    director().getTextureCache()->removeAllTextures();
}

void FadeToScene(engine::Scene* next) {
    director().replaceScene(engine::TransitionFade::create(0.5f, next, engine::colors::white));
}

void LeaveTo(engine::Scene* (*buildScene)()) {
    // Has to precede buildScene(), which is why a function is passed and not a finished scene: its
    // freshly loaded textures stay cached.
    EmptyTextureCache();
    FadeToScene(buildScene());
}
