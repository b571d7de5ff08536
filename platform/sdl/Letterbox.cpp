#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelBox letterbox(int windowWidth, int windowHeight, engine::Size shape) {
    const int windowW = std::max(1, windowWidth);
    const int windowH = std::max(1, windowHeight);
    if (shape.width <= 0.0f || shape.height <= 0.0f) {
        return {0, 0, windowW, windowH};
    }
    const double scale = std::min(windowW / static_cast<double>(shape.width),
                                  windowH / static_cast<double>(shape.height));
    const int width = std::clamp(static_cast<int>(std::lround(shape.width * scale)), 1, windowW);
    const int height = std::clamp(static_cast<int>(std::lround(shape.height * scale)), 1, windowH);
    return {(windowW - width) / 2, (windowH - height) / 2, width, height};
}

} // namespace platform
