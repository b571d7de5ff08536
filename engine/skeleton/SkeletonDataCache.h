#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class FileSystem;

// Parsed skeletons shared by file and scale. Parsing a skeleton file costs milliseconds, and a
// scene that is rebuilt for every attempt would otherwise parse the same file each time. The data
// never changes once parsed, so it outlives texture-cache clears; nodes keep what they were given.
class SkeletonDataCache {
public:
    SkeletonDataCache() = default;
    SkeletonDataCache(const SkeletonDataCache&) = delete;
    SkeletonDataCache& operator=(const SkeletonDataCache&) = delete;

    // The skeleton in `file` (looked up on the search paths) at `scale`, parsed on first use.
    // Null when the file is missing or malformed; `error` then says why and nothing is kept, so a
    // file that appears later (after unpacking) still loads.
    std::shared_ptr<const SkeletonData>
    getSkeleton(const FileSystem& files, const std::string& file, float scale, std::string& error);
    void removeAll() { skeletons_.clear(); }
    std::size_t size() const { return skeletons_.size(); }

private:
    std::map<std::pair<std::string, float>, std::shared_ptr<const SkeletonData>> skeletons_;
};

} // namespace engine
