#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One game at a time on a data directory, as desktop programs keep one instance per profile:
// the lock is a file in the directory, locked for as long as the process runs and let go by
// the system however the process ends, so a game that was killed never leaves it stuck.
class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "kickbounce.lock";

    // Takes the lock of `directory`. When another process holds it, heldElsewhere() says so
    // and refusal() says by whom; a directory where no lock can be made at all (read-only)
    // is not locked, since no game can save there either.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool heldElsewhere() const { return heldElsewhere_; }
    // The message for the player when the lock is held elsewhere.
    std::string refusal() const;

private:
    std::filesystem::path directory_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string holder_; // the other process's id, as it wrote it
};

} // namespace platform
