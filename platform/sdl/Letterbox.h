#pragma once

#include "engine/math/Size.h"

namespace platform {

// The screens are laid out for a wide frame: at 1366 x 768 the layers squeezed by 0.75 show
// their round pieces round. A desktop window of any other shape shows a frame of this shape.
inline constexpr engine::Size kLandscapeFrame{1366.0f, 768.0f};

// A rectangle of whole pixels, origin at the top left of the window.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;

    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

// The largest box of `shape` that fits in the window, centred; what is left on two sides shows
// as bars. Never smaller than one pixel each way.
PixelBox letterbox(int windowWidth, int windowHeight, engine::Size shape);

} // namespace platform
