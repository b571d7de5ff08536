#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

// Standard error goes to /dev/null for as long as this lives. Sound libraries below SDL (ALSA
// on a machine without a sound card) print their complaints straight to it, past our log.
class QuietStandardError {
public:
    explicit QuietStandardError(bool quiet) {
        if (!quiet) {
            return;
        }
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || nothing < 0 || ::dup2(nothing, STDERR_FILENO) < 0) {
            restore();
        }
        if (nothing >= 0) {
            ::close(nothing);
        }
    }
    ~QuietStandardError() { restore(); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    void restore() {
        if (saved_ < 0) {
            return;
        }
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    int saved_ = -1;
};

} // namespace platform
