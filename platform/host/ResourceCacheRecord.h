#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One file the unpacker put in the cache, as the archive gave it.
struct CachedFile {
    std::filesystem::path relativePath;
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
};

// What a finished unpack leaves beside the files: which build of the archive they came from and
// what each of them holds, so that every later start can tell a cache that is whole from one
// that a disk, a crash or a hand has changed.
struct ResourceCacheRecord {
    std::string archiveFingerprint;
    std::vector<CachedFile> files;
};

// Names must stay below the cache directory: relative, without "..", with either slash.
bool isNameBelowCache(std::string_view name);

// Size and CRC-32 of the whole archive file, enough to tell one build of it from another.
std::string fingerprintOf(std::string_view archive);

// The record as the marker holds it: a line per file and a checksum of the lines before it, so
// a damaged marker reads as no marker at all.
std::string toMarkerText(const ResourceCacheRecord& record);
std::optional<ResourceCacheRecord> parseMarkerText(std::string_view text);

// True when `file` lies below `cacheRoot` as a regular file with the recorded size and CRC-32.
bool holdsItsContent(const std::filesystem::path& cacheRoot, const CachedFile& file);

} // namespace platform
