#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The engine's diagnostics: plain lines, no levels. Every line goes to standard error and is
// also kept, so a headless run can hand the whole log to its report. The platform may log from
// its own threads (a host callback), hence the lock.
class DebugLog {
public:
    void log(const std::string& line);

    // The game's messages are printf patterns ("%f   %f", "Vec2(%.0f,%.0f)").
    void logf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Tests keep their output clean; the lines are still kept.
    void setEchoToStderr(bool echo);
    bool isEchoingToStderr() const;

    std::vector<std::string> lines() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool echo_ = true;
};

} // namespace engine
