#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <span>

namespace platform {

// Paints textured triangles into an image of 32-bit ARGB pixels without blending, choosing for
// each pixel the very texel and tint SDL's software renderer chooses (pixel centres against
// edges held to whole pixels, the top-left rule, texel coordinates in whole numbers), only
// several times faster: its triangles are slow for a texture drawn anew every frame. Pixels no
// triangle covers are left as they are. `vertices` are in the image's pixels; their texture
// coordinates run from 0 to 1 over `texture`; `indices` name three vertices per triangle.
// False, with nothing painted, for what it cannot paint exactly as SDL would (an image of
// another format, triangles so large that SDL's whole numbers overflow).
bool paintTriangles(const engine::Texture& texture, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices, SDL_Surface* image);

} // namespace platform
