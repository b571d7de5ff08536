#pragma once

#include "engine/host/HostBridge.h"
#include "platform/host/ResourceUnpacker.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class DebugLog;
class MessageBox;
} // namespace engine

namespace platform {

// What the phone's host app does for the game, done on the desktop: the cache directory, the
// resource unpacking, opening links (with the desktop's opener, xdg-open), sharing a score (a
// message box with the text a phone would share). The front end creates it, installs
// `bridge()` as the process's host (engine::HostBridge::setCurrent) and removes it again before
// the host goes away.
class DesktopHost {
public:
    // Starts a program from an argument vector (never a shell); false when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    struct Options {
        std::filesystem::path cacheDirectory;    // empty: defaultCacheDirectory()
        std::filesystem::path resourceDirectory; // where the resource archive lives
        Launcher launcher;                       // empty: spawn and forget
        // A headless run never starts another program: links are only recorded.
        bool opensLinks = true;
    };

    static constexpr const char* kArchiveName = "kickbounce-resources.zip";
    static constexpr const char* kUnzipCallback = "nativeUnzipCallBack";
    static constexpr const char* kUnpackFailureTitle = "Kickbounce";

    DesktopHost(engine::DebugLog& log, engine::MessageBox& messages, Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    engine::HostBridge& bridge() { return bridge_; }

    const std::filesystem::path& cacheDirectory() const { return options_.cacheDirectory; }
    void setCacheDirectory(std::filesystem::path directory);
    std::filesystem::path archivePath() const;

    // Headless runs keep their frame count independent of the disk: they wait here, after each
    // frame, until an unpack in flight has reported back.
    bool hasPendingWork() const;
    void waitForPendingWork();

    // Why the last unpack failed, as the player was told; empty after one that succeeded.
    std::string lastUnpackFailure() const;
    // What the game asked to open and to share, in order, for the headless report.
    const std::vector<std::string>& requestedLinks() const { return requestedLinks_; }
    const std::vector<std::string>& sharedTexts() const { return sharedTexts_; }

    // $XDG_CACHE_HOME, else ~/.cache, followed by the game's name.
    static std::filesystem::path defaultCacheDirectory();
    static bool isOpenableLink(const std::string& link);
    static std::string shareText(std::int64_t score);

private:
    void registerMethods();
    void unzipResources(const std::string& key);
    void tellWhyUnpackingFailed(const std::string& failure);
    void openUrl(const std::string& link);
    void shareScore(std::int64_t score);

    engine::DebugLog& log_;
    engine::MessageBox& messages_;
    Options options_;
    engine::HostBridge bridge_;
    // Written on the unpacking thread.
    mutable std::mutex unpackFailureMutex_;
    std::string lastUnpackFailure_;
    std::vector<std::string> requestedLinks_;
    std::vector<std::string> sharedTexts_;
    // Last, so a running unpack ends before the bridge it reports to goes away.
    std::unique_ptr<ResourceUnpacker> unpacker_;
};

} // namespace platform
