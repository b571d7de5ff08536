#include "platform/headless/HeadlessRunner.h"

#include "engine/app/Application.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessReport.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/ResourceUnpacker.h"
#include "platform/kit/DesktopPluginKit.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace platform {

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

HeadlessRunner::HeadlessRunner(HeadlessRun run, DesktopHost& host, DesktopPluginKit& kit)
    : run_(std::move(run)), host_(host), kit_(kit),
      driver_(director().getOpenGLView() != nullptr ? director().getOpenGLView()->getFrameSize()
                                                    : engine::Size{1024.0f, 768.0f}) {}

void HeadlessRunner::installServices() {
    director().setAudio(std::make_unique<engine::RecordingAudioEngine>([this] { return frame_; }));
}

nlohmann::json HeadlessRunner::run(engine::Application& application) {
    if (run_.level) {
        if (!run_.startLevel || !run_.startLevel(*run_.level)) {
            fail("--level " + std::to_string(*run_.level) + ": the game has no play scene yet");
        }
    }
    while (!stopped_) {
        runDueCommands(application);
        if (finished()) {
            break;
        }
        runFrame();
    }
    return report();
}

void HeadlessRunner::runDueCommands(engine::Application& application) {
    const long upcoming = frame_ + 1;
    while (!stopped_ && next_ < run_.script.size()) {
        const ScriptCommand& command = run_.script[next_];
        if (command.kind == ScriptCommand::Kind::Await) {
            if (layerClassName(director().getRunningScene()) != command.className) {
                if (awaitingSince_ == 0) {
                    awaitingSince_ = upcoming;
                }
                if (!run_.frames && upcoming - awaitingSince_ >= kAwaitLimit) {
                    fail("line " + std::to_string(command.line) + ": no " + command.className +
                         " within " + std::to_string(kAwaitLimit) + " frames");
                }
                return;
            }
            awaitingSince_ = 0;
            previousFrame_ = frame_;
            ++next_;
            continue;
        }
        const long due = command.when == ScriptCommand::When::AtFrame
                             ? command.frame
                             : previousFrame_ + command.frame;
        if (due > upcoming) {
            return;
        }
        if (due < upcoming && command.when == ScriptCommand::When::AtFrame) {
            fail("line " + std::to_string(command.line) + ": frame " +
                 std::to_string(command.frame) + " has already run");
            return;
        }
        switch (command.kind) {
        case ScriptCommand::Kind::Tap:
            driver_.tap(command.point);
            break;
        case ScriptCommand::Kind::Background:
            application.applicationDidEnterBackground();
            break;
        case ScriptCommand::Kind::Foreground:
            application.applicationWillEnterForeground();
            break;
        case ScriptCommand::Kind::Await:
            break;
        }
        previousFrame_ = upcoming;
        ++next_;
    }
}

bool HeadlessRunner::finished() const {
    if (stopped_) {
        return true;
    }
    if (run_.frames) {
        return frame_ >= *run_.frames;
    }
    // The frame a line was given for runs, so what the last line started is seen.
    return next_ >= run_.script.size() && frame_ >= previousFrame_ && frame_ >= 1;
}

void HeadlessRunner::runFrame() {
    ++frame_;
    driver_.advanceFrames(1);
    if (host_.hasPendingWork()) {
        host_.waitForPendingWork();
    }
}

void HeadlessRunner::fail(const std::string& why) {
    errors_.push_back(why);
    director().getLog().log("headless: " + why);
    if (!run_.frames) {
        stopped_ = true;
    }
}

nlohmann::json HeadlessRunner::report() const {
    engine::Director& stage = director();
    nlohmann::json out;
    out["frames"] = frame_;
    out["layer"] = layerClassName(stage.getRunningScene());
    if (run_.addGameValues) {
        run_.addGameValues(out);
    }
    out["store"] = storeEntries(stage.getKeyValueStore());
    if (const auto* audio = dynamic_cast<const engine::RecordingAudioEngine*>(&stage.getAudio())) {
        out["audio"] = audioEvents(audio->events());
    }
    out["screens"] = kit_.screenNames();
    out["leaderboards"] = scoreSubmissions(kit_.submissions());
    if (const auto* messages =
            dynamic_cast<const engine::RecordingMessageBox*>(&stage.getMessageBox())) {
        out["messages"] = shownMessages(messages->shown());
    }
    out["log"] = stage.getLog().lines();
    const std::filesystem::path cache = host_.cacheDirectory();
    out["resourceCache"] = {
        {"directory", cache.string()},
        {"unpacked", std::filesystem::exists(cache / ResourceUnpacker::kMarkerName)}};
    out["errors"] = errors_;
    if (run_.dumpNodes) {
        const engine::Node* layer = sceneLayer(stage.getRunningScene());
        out["nodes"] = layer != nullptr ? childNodes(*layer) : nlohmann::json::array();
    }
    return out;
}

} // namespace platform
