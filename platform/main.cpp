// The desktop stands in for the phone: this program plays the host app's part. It makes the
// host and the plug-in kit, calls the game's start entry, hands over the surface attributes,
// makes the view at the frame size and lets the game launch, then runs the frames in a window
// or headless.
#include "engine/app/Application.h"
#include "engine/base/DebugLog.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/DataDirectoryLock.h"
#include "platform/DirectorMessageBox.h"
#include "platform/LaunchOptions.h"
#include "platform/ShippedResources.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessScript.h"
#include "platform/host/DesktopHost.h"
#include "platform/kit/DesktopPluginKit.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlRenderer.h"
#include "shell/BuildSettings.h"
#include "shell/GameApplication.h"
#include "shell/LevelStart.h"
#include "shell/NativeInterface.h"
#include "shell/SharedValues.h"
#include "shell/StartEntry.h"

#include <SDL.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Besides starting the messages on standard error, this name is handed to the file system and the
// view, so a change here reaches further than the wording of an error.
constexpr const char* kGameName = "kickbounce";

// The directory of the running program, wherever it was started from.
fs::path programDirectory(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running binary itself, so the answer also holds when the
    // program was found through PATH or started through a symbolic link. A binary at
    // /opt/game/kickbounce gives /opt/game.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    // Without the link, argv[0] is taken relative to the current directory, which suits a start
    // such as ./kickbounce.
    return fs::absolute(argv0, error).parent_path();
}

// A build runs from its build tree, with Resources/ beside the program; an installed game has
// its data where the installation put it, at the same place relative to the program.
fs::path shippedResources(const char* argv0) {
    const fs::path program = programDirectory(argv0);
    std::error_code error;
    if (fs::is_directory(program / "Resources", error)) {
        return program / "Resources";
    }
    return (program / KB_DATA_FROM_PROGRAM).lexically_normal();
}

// The two optional paths are either both set or both empty, because chooseDirectories returns
// early when no data directory was given.
struct Directories {
    fs::path resources;
    fs::path writable; // empty: the user's data directory
    fs::path cache;    // empty: the user's cache directory
};

std::optional<Directories> chooseDirectories(const platform::LaunchOptions& options,
                                             const char* argv0) {
    Directories directories;
    directories.resources = shippedResources(argv0);
    if (options.dataDirectory.empty()) {
        return directories;
    }
    // Relative to where the game was started: the engine finds a relative search path from
    // its resource folder instead.
    std::error_code absoluteError;
    const fs::path base = fs::absolute(options.dataDirectory, absoluteError);
    if (absoluteError) {
        std::cerr << kGameName << ": --data-dir: cannot tell where " << options.dataDirectory
                  << " is: " << absoluteError.message() << "\n";
        return std::nullopt;
    }
    directories.writable = base / "data";
    directories.cache = base / "cache";
    for (const fs::path& directory : {directories.writable, directories.cache}) {
        std::error_code error;
        fs::create_directories(directory, error);
        if (error) {
            std::cerr << kGameName << ": --data-dir: cannot make " << directory << ": "
                      << error.message() << "\n";
            return std::nullopt;
        }
    }
    return directories;
}

// A start the game turns down, said where the player sees it: on standard error, and for a
// game started from a desktop (where nobody reads standard error) in a dialog too.
int refuse(const platform::LaunchOptions& options, const std::string& why) {
    std::cerr << kGameName << ": " << why << "\n";
    if (!options.headless) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kGameName, why.c_str(), nullptr);
    }
    return 2;
}

// The player hears once, in the game's message box, that progress is not reaching the disk;
// the store keeps it meanwhile and saves it with the next write that gets through.
void tellWhenProgressIsNotSaved(engine::Director& director) {
    director.getKeyValueStore().setSaveProblemHandler([](const std::string& reason) {
        if (engine::Director* stage = engine::Director::getInstanceIfAlive()) {
            stage->getMessageBox().show("Your progress cannot be saved right now (" + reason +
                                            "). The game keeps it while it runs and saves it "
                                            "as soon as it can.",
                                        "Progress not saved");
        }
    });
}

// The script's text, or an error naming what is wrong with the file.
std::optional<std::string> readScriptText(const fs::path& file, std::string& error) {
    std::error_code status;
    // On Linux a directory can be opened as a stream, so the kind of file is settled before the
    // open; the test after the open would let a directory through.
    if (!fs::is_regular_file(file, status)) {
        error = fs::exists(file, status) ? "is not a regular file" : "does not exist";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

// No script and a failed script must stay distinct. An empty path gives an empty script, with
// which the run goes ahead, while an unreadable or malformed file is reported here and gives
// nothing, which ends the program.
std::optional<platform::ParsedScript> readScript(const fs::path& file) {
    if (file.empty()) {
        return platform::ParsedScript{};
    }
    std::string error;
    const std::optional<std::string> text = readScriptText(file, error);
    if (!text) {
        std::cerr << kGameName << ": cannot read the script " << file << ": " << error << "\n";
        return std::nullopt;
    }
    platform::ParsedScript script = platform::parseScript(*text);
    if (!script.error.empty()) {
        std::cerr << kGameName << ": " << file.string() << ", " << script.error << "\n";
        return std::nullopt;
    }
    return script;
}

// A run that starts in a level has the host unpack as the splash would, but at once, so that
// the unpack runs while the game launches (its first commit, the splash's image and font)
// rather than after it. Nothing the game loads before the level is in the archive.
void unpackForLevel(const platform::LaunchOptions& options) {
    if (options.level) {
        NativeInterface::unzipResources(resourceArchiveKey);
    }
}

// Waits for the unpack that unpackForLevel asked for, then puts the level's play scene in the
// splash's place before the splash has run a frame. Empty when the level started, else why
// not.
std::string startLevel(platform::DesktopHost& host, int level) {
    const LevelSceneFactory factory = levelSceneFactory();
    if (!factory) {
        return "the game has no play scene yet";
    }
    host.waitForPendingWork();
    if (zipFlag.load(std::memory_order_acquire) != 1) {
        return "the resources could not be unpacked: " + host.lastUnpackFailure();
    }
    // The splash that would have put the flag back never runs.
    zipFlag.store(0, std::memory_order_release);
    engine::Scene* scene = factory(level);
    if (scene == nullptr) {
        return "the game has no play scene yet";
    }
    engine::Director::getInstance()->replaceScene(scene);
    return {};
}

// What a --render run needs of the offscreen window's drawing.
platform::HeadlessDrawing offscreenDrawing(platform::SdlFrontEnd& frontEnd) {
    platform::SdlRenderer* renderer = frontEnd.renderer();
    return {[&frontEnd] {
                if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
                    frontEnd.prepareFrame(*view);
                }
            },
            [renderer](const std::string& file) { renderer->requestScreenshot(file); },
            [renderer]() -> std::string {
                if (renderer->hasPendingScreenshot()) {
                    // The game drew nothing in that frame (it was in the background).
                    renderer->cancelScreenshot();
                    return "the frame was not drawn";
                }
                return renderer->getScreenshotError();
            }};
}

int runHeadless(const platform::LaunchOptions& options, const platform::ParsedScript& script,
                const engine::GLContextAttrs& attributes, platform::DesktopHost& host,
                platform::DesktopPluginKit& kit, GameApplication& application) {
    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<platform::SdlFrontEnd> offscreen;
    if (options.render) {
        // A driver the user chose (a visible one, to watch the run) is left alone.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        offscreen = platform::SdlFrontEnd::open(*director->getOpenGLView(), attributes,
                                                director->getLog(), platform::kLandscapeFrame);
        if (offscreen == nullptr) {
            std::cerr << kGameName << ": --render: no offscreen drawing: "
                      << (director->getLog().lines().empty() ? std::string("SDL failed")
                                                             : director->getLog().lines().back())
                      << "\n";
            return 1;
        }
    }
    platform::HeadlessRun run;
    run.frames = options.frames;
    run.script = script.commands;
    run.level = options.level;
    run.dumpNodes = options.dumpNodes;
    run.startLevel = [&host](int level) { return startLevel(host, level); };
    run.addGameValues = [](nlohmann::json& report) {
        report["WhichLevel"] = WhichLevel;
        report["score1"] = score1;
    };
    if (offscreen != nullptr) {
        offscreen->installRenderer(*director);
        run.drawing = offscreenDrawing(*offscreen);
    } else {
        // Without --render no frame is ever looked at.
        director->setDrawing(false);
    }
    platform::HeadlessRunner runner(std::move(run), host, kit);
    runner.installServices();
    tellWhenProgressIsNotSaved(*director);
    unpackForLevel(options);
    application.applicationDidFinishLaunching();
    const nlohmann::json report = runner.run(application);
    // Paths and log lines are whatever bytes the system gave; the report stays valid UTF-8.
    std::cout << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    return report["errors"].empty() ? 0 : 1;
}

// Without a display SDL falls back to a driver that shows nothing; a window nobody can see
// would run until killed. Empty when the window is on a display, else what to tell the player.
std::string missingDisplay() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((chosen != nullptr && *chosen != '\0') || (driver != "offscreen" && driver != "dummy")) {
        return {};
    }
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr ? std::string(value) : std::string();
    };
    if (const std::string display = named("DISPLAY"); !display.empty()) {
        return "the display \"" + display + "\" could not be opened";
    }
    if (const std::string wayland = named("WAYLAND_DISPLAY"); !wayland.empty()) {
        return "the Wayland display \"" + wayland + "\" could not be opened";
    }
    return "there is no display to show the window on (DISPLAY is not set)";
}

int runWindowed(const platform::LaunchOptions& options, const engine::GLContextAttrs& attributes,
                platform::DesktopHost& host, GameApplication& application) {
    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<platform::SdlFrontEnd> window = platform::SdlFrontEnd::open(
        *director->getOpenGLView(), attributes, director->getLog(), platform::kLandscapeFrame);
    if (window == nullptr) {
        std::cerr << kGameName << ": no window could be opened; try --headless\n";
        return 1;
    }
    if (const std::string missing = missingDisplay(); !missing.empty()) {
        std::cerr << kGameName << ": " << missing
                  << "; start it in a desktop session, or use --headless\n";
        return 2;
    }
    window->installServices(*director);
    tellWhenProgressIsNotSaved(*director);
    unpackForLevel(options);
    application.applicationDidFinishLaunching();
    if (options.level) {
        const std::string error = startLevel(host, *options.level);
        if (!error.empty()) {
            std::cerr << kGameName << ": --level " << *options.level << ": " << error << "\n";
            return 1;
        }
    }
    window->run(*director, {[&application] { application.applicationDidEnterBackground(); },
                            [&application] { application.applicationWillEnterForeground(); }});
    engine::KeyValueStore& store = director->getKeyValueStore();
    if (!store.finishWrites()) {
        std::cerr << kGameName << ": progress could not be saved (" << store.saveProblem()
                  << "): " << store.unsavedKeys().size() << " values were kept in memory only\n";
        return 1;
    }
    return 0;
}

int runGame(const platform::LaunchOptions& options, const Directories& directories,
            const platform::ParsedScript& script) {
    engine::Director* director = engine::Director::getInstance();
    engine::DebugLog& log = director->getLog();
    // The terminal gets what went wrong; the whole log is in a headless run's report, whose
    // standard output carries only that.
    log.setEcho(options.verbose ? engine::DebugLog::Echo::Everything
                                : engine::DebugLog::Echo::Warnings);

    auto files = std::make_unique<engine::FileSystem>(kGameName, directories.resources.string());
    if (!directories.writable.empty()) {
        files->setWritablePath(directories.writable.string());
    }
    const fs::path writable = files->getWritablePath();
    director->setFileSystem(std::move(files));
    if (options.seed) {
        director->getRandom().setSeed(*options.seed);
    }
    // A run that could never save anything is refused, as a data directory that cannot be made
    // is, rather than played through and forgotten.
    if (const std::string& unusable = director->getKeyValueStore().unusableReason();
        !unusable.empty()) {
        const std::string why = "cannot keep progress in \"" +
                                director->getKeyValueStore().file().string() + "\": " + unusable;
        engine::Director::destroyInstance();
        return refuse(options, why);
    }

    platform::DirectorMessageBox messages;
    auto host = std::make_unique<platform::DesktopHost>(
        log, messages,
        platform::DesktopHost::Options{
            directories.cache, directories.resources, {}, !options.headless});
    auto kit = std::make_unique<platform::DesktopPluginKit>(
        log, messages, writable, director->getKeyValueStore().database());
    engine::HostBridge::setCurrent(&host->bridge());
    engine::PluginKit::setCurrent(kit.get());

    gameStartEntry();
    GameApplication& application = *gameApplication();
    application.initGLContextAttrs();
    const engine::GLContextAttrs attributes = engine::Application::getGLContextAttrs();
    engine::GLView* view = engine::GLView::createWithRect(
        kGameName, {0.0f, 0.0f, options.window.width, options.window.height});
    director->setOpenGLView(view);

    const int status = options.headless
                           ? runHeadless(options, script, attributes, *host, *kit, application)
                           : runWindowed(options, attributes, *host, application);

    host->waitForPendingWork();
    engine::HostBridge::setCurrent(nullptr);
    engine::PluginKit::setCurrent(nullptr);
    kit.reset();
    host.reset();
    engine::Director::destroyInstance();
    gameShutdown();
    return status;
}

int startFromCommandLine(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const platform::ParsedCommandLine parsed = platform::parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << kGameName << ": " << parsed.error << "\n"
                  << "Try '" << argv[0] << " --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << platform::usageText(argv[0]);
        return 0;
    }
    if (parsed.options.version) {
        std::cout << kGameName << " " << KB_VERSION << "\n";
        return 0;
    }
    const std::optional<platform::ParsedScript> script = readScript(parsed.options.script);
    if (!script) {
        return 2;
    }
    const std::optional<Directories> directories = chooseDirectories(parsed.options, argv[0]);
    if (!directories) {
        return 2;
    }
    const std::string missing =
        platform::missingShippedResources(directories->resources, KB_SHIPPED_FILES);
    if (!missing.empty()) {
        std::cerr << kGameName << ": " << missing << "\n";
        return 2;
    }
    const fs::path writable = directories->writable.empty()
                                  ? fs::path(engine::FileSystem(kGameName).getWritablePath())
                                  : directories->writable;
    // Held until the process ends, so no second game writes the same progress meanwhile.
    const platform::DataDirectoryLock lock(writable);
    if (lock.heldElsewhere()) {
        return refuse(parsed.options, lock.refusal());
    }
    return runGame(parsed.options, *directories, *script);
}

} // namespace

int main(int argc, char** argv) {
    // Whatever an input does, the player gets a message and a status, never an abort.
    try {
        return startFromCommandLine(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << kGameName << ": " << error.what() << "\n";
    } catch (...) {
        std::cerr << kGameName << ": stopped by an unexpected error\n";
    }
    // Both handlers end here, with the status used for bad input; 1 is left for a run that started
    // and failed.
    return 2;
}
