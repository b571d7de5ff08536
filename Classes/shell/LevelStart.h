#pragma once

#include <functional>

namespace engine {
class Scene;
} // namespace engine

// Builds the play scene of one level for runs that start straight in a level: sets `WhichLevel`
// as the level selection would, then builds the scene.
using LevelSceneFactory = std::function<engine::Scene*(int level)>;

LevelSceneFactory levelSceneFactory();
