#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A rectangle of the page image in pixels, (x, y) its top-left corner from the image's top-left.
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SkeletonAtlas {
    std::string pageImage;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(const std::string& name) const;
};

// Reads the text atlas of engine/skeleton/FORMAT.md. On failure returns nothing and says why in
// `error`.
std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error);

} // namespace engine
