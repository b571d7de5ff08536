#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace platform {

// Caps on what an archive may unpack to, so a broken or hostile archive cannot fill the disk.
struct UnpackLimits {
    static constexpr std::uint64_t kMiB = 1024 * 1024;
    std::uint64_t maxEntrySize = 64 * kMiB;
    std::uint64_t maxTotalSize = 256 * kMiB;
    // Far above the game's own archive; listing more would hold the frame clock for minutes.
    std::uint64_t maxEntries = 2048;
};

// Unpacks the encrypted resource archive into the cache directory.
//
// Only a regular file is read as the archive (a FIFO or a device would never end). Every entry
// is checked before anything is written: more entries than the cap, an absolute path, a ".."
// component, a symbolic link or special file, an entry that is not AES-256 encrypted, or sizes over
// the caps fail the whole unpack. Files are written under a temporary name and renamed into place;
// a marker holding the archive's fingerprint is written last, so an interrupted unpack is never
// taken for a complete one, and a later run skips the work when the marker matches and every
// file is still in place. The key is never logged.
class ResourceUnpacker {
public:
    using Done = std::function<void(bool success)>;
    using LogSink = std::function<void(const std::string&)>;

    static constexpr const char* kMarkerName = ".resources-complete";

    ResourceUnpacker(std::filesystem::path archive, std::filesystem::path cacheDirectory,
                     LogSink log = {}, UnpackLimits limits = {});
    ~ResourceUnpacker();
    ResourceUnpacker(const ResourceUnpacker&) = delete;
    ResourceUnpacker& operator=(const ResourceUnpacker&) = delete;

    // Unpacks on the calling thread; true when the cache holds the archive's whole content.
    bool unpack(const std::string& key) const;

    // Unpacks on a worker thread and calls `done` from that thread with the outcome. A request
    // made while one is running waits for it first.
    void unpackInBackground(std::string key, Done done);

    // Blocks until the background unpack, its `done` included, has finished.
    void wait();
    bool isBusy() const { return busy_.load(std::memory_order_acquire); }

private:
    std::filesystem::path archive_;
    std::filesystem::path cacheDirectory_;
    LogSink log_;
    UnpackLimits limits_;
    std::atomic<bool> busy_{false};
    std::thread worker_;
};

} // namespace platform
