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
    return start(false, "btn.mp3");
}

bool ScreenExit::beginStoppingEffects(const char* click) {
    return start(true, click);
}

bool ScreenExit::start(bool stopEffects, const char* click) {
    if (begun_) {
        return false;
    }
    begun_ = true;
    if (stopEffects) {
        director().getAudio().stopAllEffects();
    }
    director().getAudio().playEffect(click);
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
