/*
 * Collects log lines under one mutex that guards both the list and the echo switch. `logf` formats
 * its text without the lock and then goes through `log`, which takes it once.
 */
#include "engine/base/DebugLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void DebugLog::log(const std::string& line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(line);
    if (echo_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void DebugLog::logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatting uses up a va_list, so the measuring pass runs on a copy and leaves `args` fresh
    // for the writing pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        // vsnprintf also writes a closing null: "abc" measures 3, needs a buffer of 4, and is
        // trimmed back to 3.
        line.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    log(line);
}

void DebugLog::setEchoToStderr(bool echo) {
    const std::lock_guard lock(mutex_);
    echo_ = echo;
}

bool DebugLog::isEchoingToStderr() const {
    const std::lock_guard lock(mutex_);
    return echo_;
}

std::vector<std::string> DebugLog::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

void DebugLog::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
