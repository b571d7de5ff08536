/*
 * Turns image files or ready pixels into textures holding straight RGBA rows. A file's first
 * bytes, not its name, choose the decoder: PNG data goes to libspng, anything else to SDL_image.
 * Failure travels upwards as an empty pixel vector, which createWithFile turns into null. Decoding
 * touches no shared state, while the two create functions number the texture and hand it to the
 * autorelease pool.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Counts up from 1, so 0 is never handed out. The increment is not synchronised, so textures must
// be constructed on one thread; decodeFile never gets here.
std::uint64_t nextTextureId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Larger than any screen the game draws for; a file claiming more is refused before its pixels
// are allocated.
constexpr std::uint32_t kMaxImageSide = 16384;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Spng = std::unique_ptr<spng_ctx, SpngFree>;

// Rewinds whatever the outcome, because readAll must start at the first byte. A file shorter than
// eight bytes simply does not match.
bool hasPngSignature(std::FILE* file) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                                '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 8> head{};
    const bool matches =
        std::fread(head.data(), 1, head.size(), file) == head.size() && head == kSignature;
    std::rewind(file);
    return matches;
}

// The compressed bytes, read in one go: libspng decodes a buffer much faster than a stream.
std::vector<unsigned char> readAll(std::FILE* file) {
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 64 * 1024> chunk{};
    std::size_t count = 0;
    // Only the bytes just read are appended, as the last chunk is usually short: a file of 150000
    // bytes arrives as 65536, 65536 and 18928.
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        bytes.insert(bytes.end(), chunk.begin(),
                     chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart. A partial read
    // is thrown away, and decodePng treats the empty result as a failure.
    return std::ferror(file) != 0 ? std::vector<unsigned char>{} : bytes;
}

// PNGs are decoded by libspng straight into the texture's own buffer: one full-size copy of
// the pixels and no conversion pass.
std::vector<std::uint8_t> decodePng(std::FILE* file, Texture::Checksums checksums, int& width,
                                    int& height) {
    const std::vector<unsigned char> bytes = readAll(file);
    const bool skip = checksums == Texture::Checksums::SkipForOwnFiles;
    // The context reads from `bytes` without copying it. Being declared later, it is destroyed
    // first, so the buffer outlives it.
    Spng ctx(spng_ctx_new(skip ? SPNG_CTX_IGNORE_ADLER32 : 0));
    spng_ihdr header{};
    std::size_t size = 0;
    // The order matters: the size limits and checksum handling are set before the header is read,
    // so an oversized image fails here, ahead of the pixel allocation. At the limit, 16384 by
    // 16384, that buffer takes 1 GiB.
    if (!ctx || spng_set_image_limits(ctx.get(), kMaxImageSide, kMaxImageSide) != 0 ||
        (skip && spng_set_crc_action(ctx.get(), SPNG_CRC_USE, SPNG_CRC_USE) != 0) ||
        bytes.empty() || spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(ctx.get(), &header) != 0 ||
        spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0) {
        return {};
    }
    std::vector<std::uint8_t> pixels(size);
    // Reading on to the end checks the last data chunk's CRC too, which decoding stops short of.
    if (spng_decode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS) != 0 ||
        (!skip && spng_decode_chunks(ctx.get()) != 0)) {
        return {};
    }
    // Written only on success; the side limit keeps both values well within int.
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return pixels;
}

// Other formats go through SDL_image, which reads into a surface that we convert to straight
// RGBA bytes; neither needs a window or video.
std::vector<std::uint8_t> decodeWithSdlImage(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return {};
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any processor. The loaded surface is
    // freed before the result is checked, so a failed conversion leaks nothing.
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
    // Rows are copied singly because a surface's pitch may exceed width * 4, while the texture's
    // rows are packed without padding.
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + row * rowBytes, source + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

std::vector<std::uint8_t> decodeRgba(const std::string& path, Texture::Checksums checksums,
                                     int& width, int& height) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return {};
    }
    // SDL_image opens the path anew, so the checksum choice affects PNGs alone.
    if (hasPngSignature(file.get())) {
        return decodePng(file.get(), checksums, width, height);
    }
    return decodeWithSdlImage(path, width, height);
}

} // namespace

Texture::Decoded Texture::decodeFile(const std::string& path, Checksums checksums) {
    Decoded decoded;
    decoded.rgba = decodeRgba(path, checksums, decoded.width, decoded.height);
    return decoded;
}

Texture* Texture::createWithFile(const std::string& path, Checksums checksums) {
    Decoded decoded = decodeFile(path, checksums);
    if (decoded.rgba.empty()) {
        return nullptr;
    }
    // The pool takes over the first reference; a caller that keeps the texture must retain it, as
    // TextureCache does.
    auto* texture = new Texture(path, decoded.width, decoded.height, std::move(decoded.rgba));
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithPixels(const std::string& name, int width, int height,
                                   std::vector<std::uint8_t> rgba) {
    // Negative sides are refused before the casts, which would turn them into huge values. The
    // product is then taken in size_t: 2 by 3 pixels need exactly 24 bytes.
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
