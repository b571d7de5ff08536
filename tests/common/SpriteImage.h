#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace teststage {

// The file name a sprite shows, without the folder it was found in; empty for anything else.
inline std::string imageOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        return {};
    }
    const std::string& name = sprite->getTexture()->getName();
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace teststage
