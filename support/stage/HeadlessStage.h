#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "platform/headless/HeadlessDriver.h"

#include <memory>
#include <string>

namespace support {

// The process-wide director as start-up leaves it, without a window: a quiet log, resources from
// `resourceDir`, the writable files under `writablePath` (left as the file system's own when
// empty), a headless driver showing `frame`, and the 1024 x 768 landscape design stretched over
// it. Ending the stage destroys the director with everything it owns.
class HeadlessStage {
public:
    explicit HeadlessStage(const std::string& resourceDir, const std::string& writablePath = {},
                           engine::Size frame = {1024.0f, 768.0f}) {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", resourceDir);
        if (!writablePath.empty()) {
            files->setWritablePath(writablePath);
        }
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>(frame);
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
    }
    ~HeadlessStage() {
        driver_.reset();
        engine::Director::destroyInstance();
    }
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    platform::HeadlessDriver& driver() { return *driver_; }
    const platform::HeadlessDriver& driver() const { return *driver_; }

private:
    std::unique_ptr<platform::HeadlessDriver> driver_;
};

// Gives the director an audio engine that records every call with the frame it came in; the
// director owns it.
inline engine::RecordingAudioEngine& recordAudioByFrame() {
    auto audio = std::make_unique<engine::RecordingAudioEngine>(
        [] { return static_cast<long>(engine::Director::getInstance()->getTotalFrames()); });
    engine::RecordingAudioEngine& recorder = *audio;
    engine::Director::getInstance()->setAudio(std::move(audio));
    return recorder;
}

} // namespace support
