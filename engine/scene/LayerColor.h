#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is its opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t opacity) override;

protected:
    LayerColor() = default;
};

} // namespace engine
