#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The engine's diagnostics: plain lines, kept so that a headless run can hand the whole log to
// its report. The game's own messages are plain lines; the engine and the platform mark what
// goes wrong (an image that cannot be loaded, progress that cannot be saved) as warnings, kept
// as "warning: ..." lines. How much reaches standard error is the front end's choice. The
// platform may log from its own threads (a host callback), hence the lock.
class DebugLog {
public:
    enum class Echo {
        Nothing,
        Warnings, // warnings only: what a player in a terminal needs to know
        Everything,
    };

    void log(const std::string& line);
    void warn(const std::string& line);

    // The game's messages are printf patterns ("%f   %f", "Vec2(%.0f,%.0f)").
    void logf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void warnf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Everything unless told otherwise.
    void setEcho(Echo echo);
    Echo echo() const;
    // Tests keep their output clean; the lines are still kept.
    void setEchoToStderr(bool echo) { setEcho(echo ? Echo::Everything : Echo::Nothing); }

    std::vector<std::string> lines() const;
    void clear();

private:
    void keep(const std::string& line, bool warning);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Echo echo_ = Echo::Everything;
};

} // namespace engine
