#include "platform/host/DesktopHost.h"

#include "engine/base/DebugLog.h"
#include "engine/base/MessageBox.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameName = "kickbounce";

fs::path homeDirectory() {
    // Only an absolute HOME is accepted. Otherwise the user database is asked, and the temporary
    // directory is the last resort.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return fs::temp_directory_path();
}

// Whether the nearest part of `path` that exists is a directory, so the rest can be made
// below it: a file named as the user's cache directory would block every start.
bool directoryCanBeMadeAt(const fs::path& path) {
    std::error_code error;
    for (fs::path place = path; !place.empty(); place = place.parent_path()) {
        const fs::file_status status = fs::status(place, error);
        if (fs::exists(status)) {
            return fs::is_directory(status);
        }
        if (place == place.parent_path()) {
            break;
        }
    }
    return false;
}

// The opener may take its time (it starts a browser); a thread of its own reaps it so no
// zombie is left behind.
bool spawnAndForget(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (argv.size() < 2 ||
        ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

DesktopHost::DesktopHost(engine::DebugLog& log, engine::MessageBox& messages, Options options)
    : log_(log), messages_(messages), options_(std::move(options)) {
    if (options_.cacheDirectory.empty()) {
        options_.cacheDirectory = defaultCacheDirectory();
    }
    if (!options_.launcher) {
        options_.launcher = spawnAndForget;
    }
    bridge_.setLogSink([this](const std::string& line) { log_.warn(line); });
    registerMethods();
}

DesktopHost::~DesktopHost() {
    // The unpack's log and completion callbacks use this object, so it may not go away while one
    // is still running.
    waitForPendingWork();
}

void DesktopHost::registerMethods() {
    // Names and signatures follow the JNI notation: "(Ljava/lang/String;)V" takes a string and
    // returns nothing, "(J)V" takes a 64-bit integer. The names must match what the game asks for,
    // spelling included.
    bridge_.addStringMethod("getCashPath", "()Ljava/lang/String;",
                            [this] { return cacheDirectory().string(); });
    bridge_.addTextMethod("unzipResources", "(Ljava/lang/String;)V",
                          [this](const std::string& key) { unzipResources(key); });
    bridge_.addTextMethod("OpenURL", "(Ljava/lang/String;)V",
                          [this](const std::string& link) { openUrl(link); });
    bridge_.addIntegerMethod("OpenShareActivityWithScore", "(J)V",
                             [this](std::int64_t score) { shareScore(score); });
    // The desktop draws no button of its own over the game.
    bridge_.addVoidMethod("hideMoreButton", "()V", [] {});
}

void DesktopHost::setCacheDirectory(fs::path directory) {
    options_.cacheDirectory = std::move(directory);
}

fs::path DesktopHost::archivePath() const {
    return options_.resourceDirectory / kArchiveName;
}

bool DesktopHost::hasPendingWork() const {
    return unpacker_ && unpacker_->isBusy();
}

void DesktopHost::waitForPendingWork() {
    // There is no unpacker until the first unzipResources call, and then there is nothing to wait
    // for.
    if (unpacker_) {
        unpacker_->wait();
    }
}

fs::path DesktopHost::defaultCacheDirectory() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const bool usable =
        cacheHome != nullptr && *cacheHome == '/' && directoryCanBeMadeAt(cacheHome);
    const fs::path base = usable ? fs::path(cacheHome) : homeDirectory() / ".cache";
    return base / kGameName;
}

bool DesktopHost::isOpenableLink(const std::string& link) {
    const auto startsWith = [&](std::string_view scheme) {
        // A link that is nothing but the scheme is refused as well.
        if (link.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) {
        return false;
    }
    for (const char c : link) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses spaces, control characters and DEL anywhere in the link; bytes from 0x80 up
        // pass, so UTF-8 text is accepted.
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string DesktopHost::shareText(std::int64_t score) {
    return "I scored " + std::to_string(score) + " in Kickbounce! Can you beat it?";
}

void DesktopHost::unzipResources(const std::string& key) {
    waitForPendingWork();
    unpacker_ = std::make_unique<ResourceUnpacker>(
        archivePath(), cacheDirectory(), [this](const std::string& line) { log_.warn(line); });
    unpacker_->unpackInBackground(key, [this](bool success, const std::string& failure) {
        {
            const std::lock_guard<std::mutex> hold(unpackFailureMutex_);
            lastUnpackFailure_ = failure;
        }
        if (!success) {
            tellWhyUnpackingFailed(failure);
        }
        if (!bridge_.callNativeCallback(kUnzipCallback, success)) {
            log_.warn(std::string("resource unpack finished but nobody listens for ") +
                      kUnzipCallback);
        }
    });
}

// The game's own message only asks for a restart; the reason is the host's to give, first.
void DesktopHost::tellWhyUnpackingFailed(const std::string& failure) {
    messages_.show("The game's files could not be unpacked: " + failure, kUnpackFailureTitle);
}

std::string DesktopHost::lastUnpackFailure() const {
    const std::lock_guard<std::mutex> hold(unpackFailureMutex_);
    return lastUnpackFailure_;
}

void DesktopHost::openUrl(const std::string& link) {
    requestedLinks_.push_back(link);
    if (!options_.opensLinks) {
        log_.log("OpenURL: a headless run opens no link");
        return;
    }
    if (!isOpenableLink(link)) {
        log_.warn("OpenURL refused: only http and https links are opened");
        return;
    }
    if (!options_.launcher({"xdg-open", link})) {
        log_.warn("OpenURL: could not start xdg-open");
    }
}

void DesktopHost::shareScore(std::int64_t score) {
    const std::string text = shareText(score);
    sharedTexts_.push_back(text);
    log_.log("share: " + text);
    messages_.show(text, "Share");
}

} // namespace platform
