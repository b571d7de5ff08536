#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
} // namespace engine

// Placeholder title screen until the real one is built: an empty layer.
class MainScreen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static MainScreen* create();

protected:
    MainScreen() = default;
};
