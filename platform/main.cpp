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

constexpr const char* kGameName = "kickbounce";

// The shipped resources live next to the program, wherever it was started from.
fs::path programDirectory(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return fs::absolute(argv0, error).parent_path();
}

struct Directories {
    fs::path resources;
    fs::path writable; // empty: the user's data directory
    fs::path cache;    // empty: the user's cache directory
};

std::optional<Directories> chooseDirectories(const platform::LaunchOptions& options,
                                             const char* argv0) {
    Directories directories;
    directories.resources = programDirectory(argv0) / "Resources";
    if (options.dataDirectory.empty()) {
        return directories;
    }
    directories.writable = options.dataDirectory / "data";
    directories.cache = options.dataDirectory / "cache";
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

// The script's text, or an error naming what is wrong with the file.
std::optional<std::string> readScriptText(const fs::path& file, std::string& error) {
    std::error_code status;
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

// Has the host unpack as the splash would, then puts the level's play scene in the splash's
// place before the splash has run a frame. Empty when the level started, else why not.
std::string startLevel(platform::DesktopHost& host, int level) {
    const LevelSceneFactory factory = levelSceneFactory();
    if (!factory) {
        return "the game has no play scene yet";
    }
    NativeInterface::unzipResources(resourceArchiveKey);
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
                if (const engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
                    frontEnd.matchDesignSize(*view);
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
        offscreen =
            platform::SdlFrontEnd::open(*director->getOpenGLView(), attributes, director->getLog());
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
    }
    platform::HeadlessRunner runner(std::move(run), host, kit);
    runner.installServices();
    application.applicationDidFinishLaunching();
    const nlohmann::json report = runner.run(application);
    std::cout << report.dump(2) << std::endl;
    return report["errors"].empty() ? 0 : 1;
}

int runWindowed(const platform::LaunchOptions& options, const engine::GLContextAttrs& attributes,
                platform::DesktopHost& host, GameApplication& application) {
    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<platform::SdlFrontEnd> window =
        platform::SdlFrontEnd::open(*director->getOpenGLView(), attributes, director->getLog());
    if (window == nullptr) {
        std::cerr << kGameName << ": no window could be opened; try --headless\n";
        return 1;
    }
    window->installServices(*director);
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
    return 0;
}

int runGame(const platform::LaunchOptions& options, const Directories& directories,
            const platform::ParsedScript& script) {
    engine::Director* director = engine::Director::getInstance();
    engine::DebugLog& log = director->getLog();
    // A headless run hands its whole log to the report; standard output carries only that.
    log.setEchoToStderr(!options.headless);

    auto files = std::make_unique<engine::FileSystem>(kGameName, directories.resources.string());
    if (!directories.writable.empty()) {
        files->setWritablePath(directories.writable.string());
    }
    const fs::path writable = files->getWritablePath();
    director->setFileSystem(std::move(files));
    if (options.seed) {
        director->getRandom().setSeed(*options.seed);
    }

    platform::DirectorMessageBox messages;
    auto host = std::make_unique<platform::DesktopHost>(
        log, messages,
        platform::DesktopHost::Options{directories.cache, directories.resources, {}});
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
    return 2;
}
