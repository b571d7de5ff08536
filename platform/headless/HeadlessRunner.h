#pragma once

#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/HeadlessScript.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
} // namespace engine

namespace platform {

class DesktopHost;
class DesktopPluginKit;

// How a run drawn offscreen shows its frames; screenshot lines need it.
struct HeadlessDrawing {
    // Before each frame, so the drawing follows the view's design size.
    std::function<void()> beforeFrame;
    // The frame about to run is also written to `file` once it is drawn.
    std::function<void(const std::string& file)> requestScreenshot;
    // After that frame: empty when the file was written, else why it was not.
    std::function<std::string()> screenshotError;
};

// What a headless run is asked to do, and the game's side of it.
struct HeadlessRun {
    // Without a count the run ends one frame after the script's last line.
    std::optional<long> frames;
    std::vector<ScriptCommand> script;
    std::optional<int> level;
    bool dumpNodes = false;
    // Puts level N in place of the splash once the resources are unpacked; empty when it did,
    // else why not (no play scene, the unpack failed).
    std::function<std::string(int level)> startLevel;
    // Adds the game's shared values (WhichLevel, score1) to the report.
    std::function<void(nlohmann::json& report)> addGameValues;
    // Absent: frames are stepped without being drawn.
    std::optional<HeadlessDrawing> drawing;
};

// Runs the game without a window, frame by frame at exactly 1/60 s, following a script, and
// reports what happened. While the host unpacks, the frame clock waits for its answer, so a
// script's frame numbers mean the same on every run.
class HeadlessRunner {
public:
    // Without --frames an await gives up after this many frames.
    static constexpr long kAwaitLimit = 3600;

    HeadlessRunner(HeadlessRun run, DesktopHost& host, DesktopPluginKit& kit);
    // The director, and the scene it tears down later, outlive the runner: its recorder goes.
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Sound events are stamped with the runner's frames; call before the launch hook.
    void installServices();
    // After the launch hook: runs the frames and returns the report.
    nlohmann::json run(engine::Application& application);

    long frame() const { return frame_; }

private:
    // Carries out every command due before the next frame; false while one waits.
    void runDueCommands(engine::Application& application);
    bool finished() const;
    void runFrame();
    void finishScreenshots();
    void finishProgress();
    nlohmann::json report() const;
    void fail(const std::string& why);

    HeadlessRun run_;
    DesktopHost& host_;
    DesktopPluginKit& kit_;
    HeadlessDriver driver_;
    long frame_ = 0;
    std::size_t next_ = 0;
    long previousFrame_ = 0; // the frame the previous line ran before (or its await was met)
    long awaitingSince_ = 0;
    // The screenshot lines due in the upcoming frame.
    std::vector<const ScriptCommand*> screenshots_;
    std::vector<std::string> errors_;
    bool stopped_ = false;
    bool installed_ = false;
};

} // namespace platform
