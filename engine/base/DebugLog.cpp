#include "engine/base/DebugLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

std::string formatted(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        line.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<std::size_t>(length));
    }
    return line;
}

} // namespace

void DebugLog::keep(const std::string& line, bool warning) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(warning ? "warning: " + line : line);
    if (echo_ == Echo::Everything || (warning && echo_ == Echo::Warnings)) {
        std::fprintf(stderr, "%s\n", lines_.back().c_str());
    }
}

void DebugLog::log(const std::string& line) {
    keep(line, false);
}

void DebugLog::warn(const std::string& line) {
    keep(line, true);
}

void DebugLog::logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    keep(line, false);
}

void DebugLog::warnf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    keep(line, true);
}

void DebugLog::setEcho(Echo echo) {
    const std::lock_guard lock(mutex_);
    echo_ = echo;
}

DebugLog::Echo DebugLog::echo() const {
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
