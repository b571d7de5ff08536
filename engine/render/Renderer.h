#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace engine {

class Texture;

// What a front end draws with. Every call gives the transform from the drawn item's own space
// (origin at its bottom-left corner, design units) to the design space of the frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() {}
    // `source` is the part of the texture in pixels, origin top left; it fills the rectangle
    // (0, 0, source width, source height) of the item's space.
    virtual void drawTexture(const Texture& texture, const Rect& source,
                             const AffineTransform& toWorld, Color4B tint) = 0;
    virtual void drawSolidRect(Size size, const AffineTransform& toWorld, Color4B color) = 0;
    virtual void endFrame() {}
};

} // namespace engine
