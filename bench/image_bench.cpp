// Decoding every image of the game, before and after in one run: the drawings as rsvg-convert
// writes them (filtered rows) decoded the way the engine used to, through SDL_image and a
// conversion to RGBA, against the shipped files (unfiltered rows) decoded by the engine now.
// The counter held to a target is now_over_before (at most 0.3).

#include "engine/director/Director.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> pngsIn(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(directory)) {
        if (item.path().extension() == ".png") {
            files.push_back(item.path());
        }
    }
    return files;
}

// The engine's former decoder: a surface from SDL_image, converted, then copied row by row.
std::size_t decodeAsBefore(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return 0;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return 0;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + row * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    SDL_FreeSurface(rgba);
    return pixels.size();
}

std::size_t decodeAsNow(const fs::path& file) {
    engine::Texture* texture =
        engine::Texture::createWithFile(file.string(), engine::Texture::Checksums::SkipForOwnFiles);
    if (texture == nullptr) {
        return 0;
    }
    const std::size_t size = texture->getPixels().size();
    // Freed at once, as the former decoder's buffer was.
    engine::Director::getInstance()->getAutoreleasePool().clear();
    return size;
}

template <typename Decode>
double secondsToDecode(const std::vector<fs::path>& files, Decode decode, std::size_t& bytes) {
    const auto started = std::chrono::steady_clock::now();
    for (const fs::path& file : files) {
        bytes += decode(file);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void BM_DecodeEveryImageBeforeAndNow(benchmark::State& state) {
    const std::vector<fs::path> drawn = pngsIn(KB_DRAWN_IMAGES_DIR);
    const std::vector<fs::path> shipped = pngsIn(KB_ASSETS_DIR);
    if (drawn.size() != shipped.size() || drawn.empty()) {
        state.SkipWithError("the drawn and the shipped images do not match");
        return;
    }
    double before = 0.0;
    double now = 0.0;
    std::size_t bytesBefore = 0;
    std::size_t bytesNow = 0;
    for (auto _ : state) {
        before += secondsToDecode(drawn, decodeAsBefore, bytesBefore);
        const double seconds = secondsToDecode(shipped, decodeAsNow, bytesNow);
        now += seconds;
        state.SetIterationTime(seconds);
    }
    if (bytesBefore != bytesNow) {
        state.SkipWithError("the two decoders gave different amounts of pixels");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["images"] = static_cast<double>(shipped.size());
    state.counters["before_ms"] = before / runs * 1000.0;
    state.counters["now_ms"] = now / runs * 1000.0;
    state.counters["now_over_before"] = now / before;
}
BENCHMARK(BM_DecodeEveryImageBeforeAndNow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
