#pragma once

#include "LevelRun.h"

// The process has one director, so every test of the level tools plays on the one stage.
inline leveltools::LevelStage& sharedStage() {
    static leveltools::LevelStage stage(KB_ASSETS_DIR);
    return stage;
}
