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
#include <system_error>
#include <utility>

namespace platform {

namespace {

engine::Director& director() {
    return *engine::Director::getInstance();
}

} // namespace

// A view the director already has sets the frame size, and the driver then keeps that view;
// otherwise it creates one of 1024 by 768.
HeadlessRunner::HeadlessRunner(HeadlessRun run, DesktopHost& host, DesktopPluginKit& kit)
    : run_(std::move(run)), host_(host), kit_(kit),
      driver_(director().getOpenGLView() != nullptr ? director().getOpenGLView()->getFrameSize()
                                                    : engine::Size{1024.0f, 768.0f}) {}

HeadlessRunner::~HeadlessRunner() {
    // A runner that never installed its recorder leaves the director's audio alone. Otherwise the
    // old recorder must be replaced, because its clock reads frame_ through this object.
    if (installed_) {
        // Sounds the teardown stops (the start whistle of a run ended early) are stamped with
        // the last frame, not read from a runner that is gone.
        director().setAudio(
            std::make_unique<engine::RecordingAudioEngine>([last = frame_] { return last; }));
    }
}

void HeadlessRunner::installServices() {
    installed_ = true;
    // The clock is asked for the frame whenever it is needed, so it follows frame_ as the run
    // advances.
    director().setAudio(std::make_unique<engine::RecordingAudioEngine>([this] { return frame_; }));
}

nlohmann::json HeadlessRunner::run(engine::Application& application) {
    if (run_.level) {
        const std::string error =
            run_.startLevel ? run_.startLevel(*run_.level) : "the game has no play scene yet";
        if (!error.empty()) {
            fail("--level " + std::to_string(*run_.level) + ": " + error);
        }
    }
    if (!run_.drawing) {
        for (const ScriptCommand& command : run_.script) {
            if (command.kind == ScriptCommand::Kind::Screenshot) {
                fail("line " + std::to_string(command.line) +
                     ": a screenshot needs a run with --render");
            }
        }
    }
    while (!stopped_) {
        runDueCommands(application);
        if (finished()) {
            break;
        }
        runFrame();
    }
    finishProgress();
    return report();
}

// A run that ends with progress it could not save says so in its errors, so its exit status
// does too.
void HeadlessRunner::finishProgress() {
    engine::KeyValueStore& store = director().getKeyValueStore();
    if (!store.finishWrites()) {
        fail("progress could not be saved (" + store.saveProblem() + "): " +
             std::to_string(store.unsavedKeys().size()) + " values were kept in memory only");
    }
}

void HeadlessRunner::runDueCommands(engine::Application& application) {
    // Commands act before the frame they name. With frame_ at 9 the upcoming frame is 10, so a
    // line for frame 10 is carried out now and the frame steps afterwards. Lines are taken
    // strictly in script order: one that is not due holds back all those behind it.
    const long upcoming = frame_ + 1;
    while (!stopped_ && next_ < run_.script.size()) {
        const ScriptCommand& command = run_.script[next_];
        if (command.kind == ScriptCommand::Kind::Await) {
            if (layerClassName(director().getRunningScene()) != command.className) {
                // Zero can stand for "not waiting" because the upcoming frame is at least 1.
                if (awaitingSince_ == 0) {
                    awaitingSince_ = upcoming;
                }
                // A wait that began before frame 1 gives up before frame 3601, after 3600 frames.
                // With a frame count there is no such limit, since the count itself ends the run.
                if (!run_.frames && upcoming - awaitingSince_ >= kAwaitLimit) {
                    fail("line " + std::to_string(command.line) + ": no " + command.className +
                         " within " + std::to_string(kAwaitLimit) + " frames");
                }
                return;
            }
            awaitingSince_ = 0;
            // An await counts from the frame already run, other commands from the one about to
            // run. Met after frame 50, it lets a following "+1" act before frame 51; a "+0" is due
            // at 50 and is carried out at once as well.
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
        // Only a fixed frame number can be missed. A relative line whose frame has passed is
        // simply carried out now.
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
        case ScriptCommand::Kind::Screenshot:
            // Without drawing the line was refused before the first frame.
            if (run_.drawing) {
                // The pointer stays valid because the script is not changed once the runner holds
                // it.
                screenshots_.push_back(&command);
            }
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
        // A count of 0 ends the run before any frame.
        return frame_ >= *run_.frames;
    }
    // The frame a line was given for runs, so what the last line started is seen.
    return next_ >= run_.script.size() && frame_ >= previousFrame_ && frame_ >= 1;
}

void HeadlessRunner::runFrame() {
    // Counted before the step, so sounds played during the frame carry its number.
    ++frame_;
    if (run_.drawing) {
        run_.drawing->beforeFrame();
        if (!screenshots_.empty()) {
            // One file is requested per frame, however many lines want it; finishScreenshots
            // copies it to the others.
            run_.drawing->requestScreenshot(screenshots_.front()->file);
        }
    }
    driver_.advanceFrames(1);
    finishScreenshots();
    // Waiting between frames keeps slow background work from using up a varying number of them.
    if (host_.hasPendingWork()) {
        host_.waitForPendingWork();
    }
}

// Lines that ask for the same frame share one drawing of it.
void HeadlessRunner::finishScreenshots() {
    if (screenshots_.empty()) {
        return;
    }
    // Takes the list and leaves it empty, so the next frame starts with no requests.
    const std::vector<const ScriptCommand*> due = std::exchange(screenshots_, {});
    const auto failed = [this](const ScriptCommand& command, const std::string& why) {
        fail("line " + std::to_string(command.line) + ": screenshot " + command.file + ": " + why);
    };
    const std::string error = run_.drawing->screenshotError();
    if (!error.empty()) {
        for (const ScriptCommand* command : due) {
            failed(*command, error);
        }
        return;
    }
    // Starts at 1 because the first file is the drawing itself. The error code overload reports a
    // failed copy instead of throwing, so the remaining files are still tried.
    for (std::size_t i = 1; i < due.size(); ++i) {
        std::error_code copyError;
        std::filesystem::copy_file(due.front()->file, due[i]->file,
                                   std::filesystem::copy_options::overwrite_existing, copyError);
        if (copyError) {
            failed(*due[i], copyError.message());
        }
    }
}

void HeadlessRunner::fail(const std::string& why) {
    errors_.push_back(why);
    director().getLog().log("headless: " + why);
    // With a frame count the run carries on, so the report covers the frames that were asked for.
    if (!run_.frames) {
        stopped_ = true;
    }
}

nlohmann::json HeadlessRunner::report() const {
    engine::Director& stage = director();
    nlohmann::json out;
    out["frames"] = frame_;
    out["layer"] = layerClassName(stage.getRunningScene());
    if (const engine::GLView* view = stage.getOpenGLView()) {
        const engine::Size frame = view->getFrameSize();
        const engine::Size design = view->getDesignResolutionSize();
        out["view"] = {{"frame", {frame.width, frame.height}},
                       {"design", {design.width, design.height}}};
    }
    if (run_.addGameValues) {
        run_.addGameValues(out);
    }
    out["store"] = storeEntries(stage.getKeyValueStore());
    out["progress"] = progressSaving(stage.getKeyValueStore());
    if (const auto* audio = dynamic_cast<const engine::RecordingAudioEngine*>(&stage.getAudio())) {
        out["audio"] = audioEvents(audio->events());
    }
    out["screens"] = kit_.screenNames();
    out["leaderboards"] = scoreSubmissions(kit_.submissions());
    out["links"] = host_.requestedLinks();
    out["shares"] = host_.sharedTexts();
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
