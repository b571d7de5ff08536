#include "core_fixture.h"

#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spng.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using coretest::CoreTest;

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// What SDL_image makes of a file, converted to straight RGBA: the engine's pictures before it
// decoded PNGs itself.
std::vector<std::uint8_t> decodedBySdlImage(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        // An empty result stands for a file SDL_image cannot load. The size checks in the test
        // keep an equally empty decode from passing unnoticed.
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are pitch bytes apart, which may be more than width times 4, so they are copied one
        // by one without the padding.
        const auto* start = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        pixels.insert(pixels.end(), start, start + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// One small image of each kind a PNG can hold, written by libspng as it is given.
struct PngKind {
    const char* name;
    std::uint8_t colorType;
    std::uint8_t bitDepth;
    std::vector<std::uint8_t> rows; // 3 x 2 pixels, unfiltered
    bool palette = false;
};

bool writePng(const fs::path& path, const PngKind& kind) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_ihdr header{};
    header.width = 3;
    header.height = 2;
    header.bit_depth = kind.bitDepth;
    header.color_type = kind.colorType;
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(ctx, &header);
    if (kind.palette) {
        spng_plte palette{};
        // Three colours but only two alpha entries: index 0 is fully transparent, index 1 has
        // alpha 128, and index 2, having no entry, counts as opaque under the PNG rules.
        palette.n_entries = 3;
        palette.entries[0] = {255, 0, 0, 0};
        palette.entries[1] = {0, 255, 0, 0};
        palette.entries[2] = {10, 20, 30, 0};
        spng_set_plte(ctx, &palette);
        spng_trns transparency{};
        transparency.n_type3_entries = 2;
        transparency.type3_alpha[0] = 0;
        transparency.type3_alpha[1] = 128;
        spng_set_trns(ctx, &transparency);
    }
    // SPNG_FMT_PNG takes the pixels in the layout the header declares, so the byte count must fit
    // it exactly: 3 x 2 x 4 = 24 for 8-bit RGBA, 48 for 16-bit. A wrong count is an error and
    // makes writePng return false.
    int error = spng_encode_image(ctx, kind.rows.data(), kind.rows.size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    std::size_t length = 0;
    // The buffer passes to the caller, so it outlives the context freed next and has to be
    // released with free.
    void* png = error == 0 ? spng_get_png_buffer(ctx, &length, &error) : nullptr;
    spng_ctx_free(ctx);
    if (png == nullptr) {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(png);
    writeBytes(path, {bytes, bytes + length});
    std::free(png);
    return true;
}

TEST(TextureDecoding, EveryKindOfPngGivesTheSamePixelsAsSdlImageGave) {
    // Low alpha values reveal a decoder that premultiplies: 1, 2, 3 with alpha 4 would come out as
    // zeros. In the 16-bit image every sample is 0x9c9c, which becomes 0x9c whether the low byte
    // is dropped or the value is scaled.
    const std::vector<PngKind> kinds = {
        {"rgba 8", SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {255, 0,   0,   255, 0, 255, 0, 128,
                                                        0,   0,   255, 0,   1, 2,   3, 4,
                                                        250, 251, 252, 253, 9, 8,   7, 6}},
        {"rgb 8",
         SPNG_COLOR_TYPE_TRUECOLOR,
         8,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 250, 251, 252, 9, 8, 7}},
        {"grey 8", SPNG_COLOR_TYPE_GRAYSCALE, 8, {0, 64, 128, 192, 255, 7}},
        {"grey and alpha 8",
         SPNG_COLOR_TYPE_GRAYSCALE_ALPHA,
         8,
         {0, 255, 64, 0, 128, 1, 192, 200, 255, 255, 7, 99}},
        {"rgba 16", SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 16,
         std::vector<std::uint8_t>(3 * 2 * 8, 0x9c)},
        {"palette with transparency", SPNG_COLOR_TYPE_INDEXED, 8, {0, 1, 2, 2, 1, 0}, true},
    };
    ScratchDirectory scratch("kb-texture-decode");
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const fs::path file = scratch / "kind.png";
        ASSERT_TRUE(writePng(file, kind));
        const Texture::Decoded decoded = Texture::decodeFile(file.string());
        EXPECT_EQ(decoded.width, 3);
        EXPECT_EQ(decoded.height, 2);
        EXPECT_EQ(decoded.rgba, decodedBySdlImage(file));
    }
}

// square_10.png with the CRC of its first data chunk spoiled: the file is damaged, but its
// pixels are all there.
fs::path withSpoiledCrc(const fs::path& directory, const std::string& name) {
    std::vector<std::uint8_t> bytes = readBytes(fs::path(KB_TEST_DATA_DIR) / "square_10.png");
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) |
                                     (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
            bytes[at + 8 + length] ^= 0xff;
            break;
        }
        at += 12 + length;
    }
    fs::path file = directory / name;
    fs::create_directories(file.parent_path());
    writeBytes(file, bytes);
    return file;
}

TEST(TextureDecoding, ChecksumsAreSkippedOnlyWhenAskedFor) {
    ScratchDirectory scratch("kb-texture-crc");
    const fs::path spoiled = withSpoiledCrc(scratch.path(), "spoiled.png");
    // Without the extra argument checksums are verified, and a wrong one yields no pixels at all.
    EXPECT_TRUE(Texture::decodeFile(spoiled.string()).rgba.empty());
    const Texture::Decoded own =
        Texture::decodeFile(spoiled.string(), Texture::Checksums::SkipForOwnFiles);
    EXPECT_EQ(own.rgba,
              Texture::decodeFile((fs::path(KB_TEST_DATA_DIR) / "square_10.png").string()).rgba);
}

// The cache skips checksums for files below the game's own directories only, however the name
// that reached them was spelt.
TEST_F(CoreTest, OnlyTheGamesOwnFilesAreDecodedWithoutTheirChecksums) {
    ScratchDirectory scratch("kb-texture-own");
    withSpoiledCrc(scratch.path(), "own/spoiled.png");
    withSpoiledCrc(scratch.path(), "elsewhere/spoiled.png");
    TextureCache& cache = *director().getTextureCache();
    // The search path only lets the short name be found; the right to skip checksums comes from
    // setOwnFileRoots on the next line.
    director().getFileSystem().setSearchPaths({(scratch / "own").string()});
    cache.setOwnFileRoots({(scratch / "own").string()});

    EXPECT_NE(cache.addImage("spoiled.png"), nullptr);
    EXPECT_EQ(cache.addImage((scratch / "elsewhere/spoiled.png").string()), nullptr);
    // Begins with the own root as text but leads out of it, so the cache has to resolve the dots
    // before comparing.
    EXPECT_EQ(cache.addImage((scratch / "own/../elsewhere/spoiled.png").string()), nullptr);
    cache.setOwnFileRoots({});
    // Without this the texture loaded above could be returned from the cache and the file not
    // decoded again.
    cache.removeAllTextures();
    EXPECT_EQ(cache.addImage("spoiled.png"), nullptr);
}

TEST_F(CoreTest, ImagesDecodedAheadOrSideBySideAreTheImagesAddImageGives) {
    TextureCache& cache = *director().getTextureCache();
    // Copies the pixels, because the texture may not outlive the removal on the next line.
    const std::vector<std::uint8_t> box = cache.addImage("box_40x20.png")->getPixels();
    cache.removeAllTextures();

    cache.decodeAhead({"box_40x20.png", "square_10.png", "no_such_image.png"});
    // Meant for the next screen: emptying the cache on the way there keeps them.
    cache.removeAllTextures();
    // Makes sure the decoding has finished, so the checks below do not depend on timing.
    cache.waitForDecodesAhead();
    Texture* ahead = cache.addImage("box_40x20.png");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->getPixels(), box);
    EXPECT_EQ(ahead->getContentSize(), Size(40.0f, 20.0f));
    // Only box_40x20.png was asked for, yet the other image decoded in the same call must be in
    // the cache too.
    EXPECT_NE(cache.getTextureForKey("square_10.png"), nullptr) << "its batch came with it";
    cache.removeAllTextures();

    cache.preloadImages({"square_10.png", "box_40x20.png", "box_40x20.png", "no_such_image.png"});
    // Of the four names one is a duplicate and one has no file, which leaves two textures.
    EXPECT_EQ(cache.getTextureCount(), 2u);
    EXPECT_EQ(cache.getTextureForKey("box_40x20.png")->getPixels(), box);
    // A missing file is reported by the one who asks for it, once.
    director().getLog().clear();
    EXPECT_EQ(cache.addImage("no_such_image.png"), nullptr);
    EXPECT_EQ(director().getLog().lines().size(), 1u);
}

} // namespace
