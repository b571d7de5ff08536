#pragma once

#include "engine/label/TrueTypeFont.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// Open fonts shared by file and size. Opening a face costs far more than laying out a short
// text, and a screen full of numbered buttons would otherwise open the same face once per
// label. Labels keep the font they were given, so emptying the cache never pulls a font from
// under a label that still draws with it.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face at `path` (a full path) opened at `size`, opened now on first use. Null when the
    // file cannot be opened as a font; `error` then says why, and nothing is kept for it, so a
    // later call tries again.
    std::shared_ptr<const TrueTypeFont> getFont(const std::string& path, float size,
                                                std::string& error);
    void removeAllFonts() { fonts_.clear(); }
    std::size_t getFontCount() const { return fonts_.size(); }

private:
    std::map<std::pair<std::string, float>, std::shared_ptr<const TrueTypeFont>> fonts_;
};

} // namespace engine
