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

// Unpacks the encrypted resource archive (laid out as ResourceArchive.h tells) into the cache
// directory, and keeps the cache true to it.
//
// Only a regular file is read as the archive (a FIFO or a device would never end). Its single
// entry must be AES-256 encrypted and authenticates as a whole before any file is taken out of
// it. Every file of the inner archive is checked before anything is written: more entries than
// the cap, an absolute path, a ".." component, a symbolic link or special file, two entries
// with one name, or sizes over the caps fail the whole unpack. Files are written under names
// of their own and renamed into place; a marker written last records the archive's
// fingerprint and each file's size and CRC-32, so an interrupted unpack is never taken for a
// complete one. Every later run reads the cached files back against the marker and unpacks
// again only what differs (a flipped bit, a file cut short, a directory in a file's place); a
// run that finds everything in place needs no key. Two processes never unpack into one cache at
// once: the cache directory is locked while it is checked or filled. The key is never logged.
class ResourceUnpacker {
public:
    // `failure` says why not, when there is no success.
    using Done = std::function<void(bool success, const std::string& failure)>;
    using LogSink = std::function<void(const std::string&)>;

    static constexpr const char* kMarkerName = ".resources-complete";

    ResourceUnpacker(std::filesystem::path archive, std::filesystem::path cacheDirectory,
                     LogSink log = {}, UnpackLimits limits = {});
    ~ResourceUnpacker();
    ResourceUnpacker(const ResourceUnpacker&) = delete;
    ResourceUnpacker& operator=(const ResourceUnpacker&) = delete;

    // Unpacks on the calling thread. Empty when the cache holds the archive's whole content,
    // else why not, as the log was told.
    std::string unpackOrSayWhy(const std::string& key) const;
    bool unpack(const std::string& key) const { return unpackOrSayWhy(key).empty(); }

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
