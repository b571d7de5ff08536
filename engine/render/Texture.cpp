#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

std::uint64_t nextTextureId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Decoding needs neither a window nor video: SDL_image reads into a surface, which we
// convert to straight RGBA bytes.
std::vector<std::uint8_t> decodeRgba(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return {};
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + row * rowBytes, source + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

} // namespace

Texture* Texture::createWithFile(const std::string& path) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = decodeRgba(path, width, height);
    if (pixels.empty()) {
        return nullptr;
    }
    auto* texture = new Texture(path, width, height, std::move(pixels));
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithPixels(const std::string& name, int width, int height,
                                   std::vector<std::uint8_t> rgba) {
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return nullptr;
    }
    auto* texture = new Texture(name, width, height, std::move(rgba));
    texture->autorelease();
    return texture;
}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)),
      id_(nextTextureId()) {}

} // namespace engine
