// Writes a PNG again in the encoding the game decodes fastest: 8-bit RGBA rows without filters,
// deflated at the highest level. Unfiltered rows cost the decoder no per-byte reconstruction,
// and at level 9 they stay close to the filtered file's size.
//
//   kb_repack_png [--filters none|all] [--level N] IN.png OUT.png

#include <spng.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Decodes a PNG into plain RGBA memory with libspng and encodes those pixels again with the chosen
// filters and level. parse fills the Options, then main hands the Image from readImage to
// writeImage. Each of the two uses its own context, freed by the destructor on early returns too;
// copying is deleted because two owners would free it twice.
struct SpngContext {
    explicit SpngContext(int flags) : ctx(spng_ctx_new(flags)) {}
    ~SpngContext() { spng_ctx_free(ctx); }
    SpngContext(const SpngContext&) = delete;
    SpngContext& operator=(const SpngContext&) = delete;
    spng_ctx* ctx;
};

struct Options {
    int filters = SPNG_DISABLE_FILTERING;
    int level = 9;
    std::string input;
    std::string output;
};

// Only the width and height of the header reach the output. The pixels take 4 bytes each, so a 64
// by 32 image holds 8192 bytes.
struct Image {
    spng_ihdr header{};
    std::vector<unsigned char> rgba;
};

bool readImage(const std::string& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    // The decoder reads from the bytes above without copying them, so they must outlive it; being
    // declared first, they are destroyed after it.
    SpngContext decoder(0);
    std::size_t size = 0;
    if (in.bad() || decoder.ctx == nullptr ||
        spng_set_png_buffer(decoder.ctx, bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(decoder.ctx, &image.header) != 0 ||
        spng_decoded_image_size(decoder.ctx, SPNG_FMT_RGBA8, &size) != 0) {
        return false;
    }
    image.rgba.resize(size);
    // The flag applies a tRNS chunk to the alpha channel; without it, such transparent pixels
    // would come out opaque.
    return spng_decode_image(decoder.ctx, image.rgba.data(), size, SPNG_FMT_RGBA8,
                             SPNG_DECODE_TRNS) == 0;
}

bool writeImage(const Image& image, const Options& options) {
    SpngContext encoder(SPNG_CTX_ENCODER);
    // Starts from zeros, so an interlaced input is written without interlacing. Other chunks of
    // the input are not carried over.
    spng_ihdr header{};
    header.width = image.header.width;
    header.height = image.header.height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // The options and header must be set before encoding starts. SPNG_FMT_PNG says the pixels
    // already match the header, which holds because both are 8-bit RGBA.
    if (encoder.ctx == nullptr || spng_set_option(encoder.ctx, SPNG_ENCODE_TO_BUFFER, 1) != 0 ||
        spng_set_option(encoder.ctx, SPNG_FILTER_CHOICE, options.filters) != 0 ||
        spng_set_option(encoder.ctx, SPNG_IMG_COMPRESSION_LEVEL, options.level) != 0 ||

        spng_set_ihdr(encoder.ctx, &header) != 0 ||
        spng_encode_image(encoder.ctx, image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        return false;
    }
    std::size_t length = 0;
    int error = 0;
    // The caller owns the encoded buffer and must release it with free, even when an error is
    // reported.
    std::unique_ptr<void, decltype(&std::free)> png(
        spng_get_png_buffer(encoder.ctx, &length, &error), &std::free);
    if (png == nullptr || error != 0) {
        return false;
    }
    // Opened only once encoding has succeeded, so a failed encode leaves an existing output as it
    // was.
    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(png.get()), static_cast<std::streamsize>(length));
    // Flushing first makes a write error show in the returned result.
    return static_cast<bool>(out.flush());
}

// An option in last place has no value and is counted as a file name, so two files followed by
// --level make three and are rejected.
bool parse(int argc, char** argv, Options& options) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--filters" && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value != "none" && value != "all") {
                return false;
            }
            options.filters = value == "none" ? SPNG_DISABLE_FILTERING : SPNG_FILTER_CHOICE_ALL;
        } else if (argument == "--level" && i + 1 < argc) {
            options.level = std::atoi(argv[++i]);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2 || options.level < 0 || options.level > 9) {
        return false;
    }
    options.input = files[0];
    options.output = files[1];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: kb_repack_png [--filters none|all] [--level 0-9] IN OUT\n");
        return 2;
    }
    Image image;
    if (!readImage(options.input, image)) {
        std::fprintf(stderr, "kb_repack_png: cannot decode %s\n", options.input.c_str());
        return 1;
    }
    if (!writeImage(image, options)) {
        std::fprintf(stderr, "kb_repack_png: cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}
