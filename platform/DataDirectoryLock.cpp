#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

namespace platform {

namespace {

// The first line of the lock file: the holder's process id, when it could write one.
std::string readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder;
    for (ssize_t i = 0; i < n && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        holder += text[i];
    }
    return holder;
}

void writeHolder(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    // Only a courtesy for the message of a refused game: a full disk may refuse it.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
    }
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
    : directory_(directory) {
    const std::string file = (directory / kFileName).string();
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // Read-only: the lock of another game can still be seen.
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd_ < 0) {
        return;
    }
    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        writeHolder(fd_);
        return;
    }
    if (errno == EWOULDBLOCK) {
        heldElsewhere_ = true;
        holder_ = readHolder(fd_);
    }
    ::close(fd_);
    fd_ = -1;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string DataDirectoryLock::refusal() const {
    const std::string who =
        holder_.empty() ? "another kickbounce" : "another kickbounce (process " + holder_ + ")";
    return who + " is already running with the data directory \"" + directory_.string() +
           "\": only one game at a time can keep its progress there. Close it first, or give "
           "this one another --data-dir.";
}

} // namespace platform
