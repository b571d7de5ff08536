/*
 * Hands out a function that stores the level number before building.
 */
#include "shell/LevelStart.h"

#include "play/Game.h"
#include "shell/SharedValues.h"

LevelSceneFactory levelSceneFactory() {
    return [](int level) {
        WhichLevel = level;
        return Game::createScene();
    };
}
