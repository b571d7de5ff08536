/*
 * Wraps SDL_ttf to open a face, measure text and draw it into plain pixel arrays. A successful
 * open leaves the object owning both the face and one start of the library, and the destructor
 * closes the face before it gives that start back. Drawing copies the pixels out, so a GlyphImage
 * does not depend on the font afterwards.
 */
#include "engine/label/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<TrueTypeFont> TrueTypeFont::open(const std::string& path, float size,
                                                 std::string& error) {
    // Every successful init is paired with the quit in the destructor or below.
    if (TTF_Init() != 0) {
        error = std::string("font library failed to start: ") + TTF_GetError();
        return nullptr;
    }
    // Sizes are rounded to whole points and held to at least 1: 12.5 opens at 13, 0.3 at 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* font = TTF_OpenFont(path.c_str(), points);
    if (font == nullptr) {
        error = TTF_GetError();
        TTF_Quit();
        return nullptr;
    }
    return std::make_unique<TrueTypeFont>(OpenedFont{font});
}

TrueTypeFont::~TrueTypeFont() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

Size TrueTypeFont::measure(const std::string& utf8) const {
    int width = 0;
    int height = 0;
    // Text that is empty or cannot be measured counts as zero wide but still one line high.
    if (utf8.empty() || TTF_SizeUTF8(font_, utf8.c_str(), &width, &height) != 0) {
        return {0.0f, this->height()};
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

float TrueTypeFont::lineSkip() const {
    return static_cast<float>(TTF_FontLineSkip(font_));
}

float TrueTypeFont::height() const {
    return static_cast<float>(TTF_FontHeight(font_));
}

std::optional<GlyphImage> TrueTypeFont::render(const std::string& utf8) const {
    if (utf8.empty()) {
        return std::nullopt;
    }
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return std::nullopt;
    }
    // Converting fixes the byte order at R, G, B, A. The first surface is freed before the null
    // check, so it is released on both paths.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return std::nullopt;
    }
    GlyphImage image{rgba->w, rgba->h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the image's
    // rows are packed without padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
