/*
 * Looks a font up by path and exact float size, so 12.0 and 12.4 take separate entries even though
 * both open at 12 points.
 */
#include "engine/label/FontCache.h"

namespace engine {

std::shared_ptr<const TrueTypeFont> FontCache::getFont(const std::string& path, float size,
                                                       std::string& error) {
    auto key = std::make_pair(path, size);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    std::shared_ptr<const TrueTypeFont> font = TrueTypeFont::open(path, size, error);
    if (font) {
        fonts_.emplace(std::move(key), font);
    }
    return font;
}

} // namespace engine
