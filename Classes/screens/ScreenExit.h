#pragma once

namespace engine {
class Scene;
} // namespace engine

// How a screen hands the stage to the next one.

// Leads a screen away at most once. The next screen's set-up switches input back on before the
// fade has started, so a tap queued in the same frame as the one that led away would still
// arrive and lead away a second time.
class ScreenExit {
public:
    // The first call plays the button click, turns input off and answers true; every later call
    // does nothing and answers false.
    bool begin();
    // The same, but every sound effect still playing stops before the click, which is `click`.
    bool beginStoppingEffects(const char* click = "btn.mp3");
    bool begun() const { return begun_; }

private:
    bool start(bool stopEffects, const char* click);

    bool begun_ = false;
};

// The screens leave with nothing cached, so the next screen loads only what it shows, even the
// images still on show here.
void EmptyTextureCache();

// Replaces the running scene with `next` through a 0.5 s fade through white.
void FadeToScene(engine::Scene* next);

// The cache emptied, then the scene `buildScene` makes faded in.
void LeaveTo(engine::Scene* (*buildScene)());
