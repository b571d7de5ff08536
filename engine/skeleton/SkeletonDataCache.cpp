/*
 * Resolves a file name to its full path and returns the skeleton parsed from it, reading and
 * parsing only when that path and scale have no entry yet.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/files/FileSystem.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonDataCache::getSkeleton(const FileSystem& files,
                                                                   const std::string& file,
                                                                   float scale,
                                                                   std::string& error) {
    const std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        error = "not found";
        return nullptr;
    }
    // Scale is part of the key because lengths are multiplied by it during parsing, so one file at
    // 1.0 and 0.5 needs two entries.
    const auto key = std::make_pair(path, scale);
    if (const auto found = skeletons_.find(key); found != skeletons_.end()) {
        return found->second;
    }
    const auto text = files.getStringFromFile(path);
    if (!text) {
        error = "not found";
        return nullptr;
    }
    // On failure the parser has already filled `error`.
    auto parsed = parseSkeletonJson(*text, scale, error);
    if (!parsed) {
        return nullptr;
    }
    auto shared = std::make_shared<const SkeletonData>(std::move(*parsed));
    skeletons_.emplace(key, shared);
    return shared;
}

} // namespace engine
