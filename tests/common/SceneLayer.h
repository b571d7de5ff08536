#pragma once

#include "engine/scene/Scene.h"

namespace teststage {

// The scene's first child as a `Layer`; null when there is no scene, no child or another kind.
template <typename Layer> Layer* layerOf(engine::Scene* scene) {
    if (scene == nullptr || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<Layer*>(scene->getChildren().front());
}

} // namespace teststage
