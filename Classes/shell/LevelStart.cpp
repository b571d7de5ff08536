#include "shell/LevelStart.h"

LevelSceneFactory levelSceneFactory() {
    return {};
}
