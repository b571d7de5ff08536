#pragma once

#include "engine/app/Application.h"

// The game's single application object: the engine calls its hooks over the app's life.
class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    // The start-up: kit, view, design resolution, stored defaults, music, wide-screen values,
    // search paths and the splash. Always true.
    bool applicationDidFinishLaunching() override;
    // Only the frame loop stops and restarts; audio plays on and nothing is stored.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
