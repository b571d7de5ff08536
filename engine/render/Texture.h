#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image in memory: straight RGBA, 8 bits a channel, rows from the top. Front ends upload it
// however they like and key their copies by `getId()`, which no other texture shares.
class Texture : public Ref {
public:
    // A PNG's CRCs and deflate checksums catch a damaged file. Only the game's own files,
    // already authenticated by the archive they came in, may skip them.
    enum class Checksums { Verify, SkipForOwnFiles };

    struct Decoded {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // Decodes an image file; null when it is missing or cannot be decoded.
    static Texture* createWithFile(const std::string& path,
                                   Checksums checksums = Checksums::Verify);
    // Only decodes, so it may run on any thread: nothing is created or autoreleased. Empty
    // pixels when the file is missing or cannot be decoded.
    static Decoded decodeFile(const std::string& path, Checksums checksums = Checksums::Verify);
    static Texture* createWithPixels(const std::string& name, int width, int height,
                                     std::vector<std::uint8_t> rgba);

    const std::string& getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In design units one pixel is one unit.
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    std::uint64_t getId() const { return id_; }

private:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_ = 0;
};

} // namespace engine
