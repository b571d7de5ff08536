#pragma once

#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cstdint>

namespace platformtest {

// Bytes in which the renderer's output, mended from earlier frames, differs from the same frame
// drawn whole from nothing; -1 when either cannot be read.
inline int mendedBytesDifferingFromWhole(platform::SdlRenderer& renderer) {
    SDL_Surface* shown = renderer.captureOutput();
    SDL_Surface* whole = renderer.captureRedrawnWhole();
    int differing = -1;
    if (shown != nullptr && whole != nullptr && shown->pitch == whole->pitch &&
        shown->h == whole->h) {
        differing = 0;
        const auto* a = static_cast<const std::uint8_t*>(shown->pixels);
        const auto* b = static_cast<const std::uint8_t*>(whole->pixels);
        for (int i = 0; i < shown->pitch * shown->h; ++i) {
            differing += a[i] != b[i];
        }
    }
    SDL_FreeSurface(shown);
    SDL_FreeSurface(whole);
    return differing;
}

} // namespace platformtest
