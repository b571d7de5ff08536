#pragma once

#include "shell/SharedValues.h"
#include "stage/HeadlessStage.h"
#include "stage/SharedValuesReset.h"
#include "tests/common/SceneLayer.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/host/HostBridge.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace resultstest {

struct Submission {
    std::string leaderboard;
    std::int64_t score = 0;
    bool operator==(const Submission&) const = default;
};

inline void PrintTo(const Submission& s, std::ostream* out) {
    *out << s.leaderboard << "=" << s.score;
}

// Keeps what the game hands to the leaderboards and analytics; nothing else happens.
class RecordingKit final : public engine::PluginKit {
public:
    engine::ReviewPrompt& reviewPrompt() override { return review_; }
    engine::Analytics& analytics() override { return analytics_; }
    engine::GameServices& gameServices() override { return services_; }

    std::vector<Submission> submissions;
    std::vector<std::string> screens;

private:
    struct Review final : engine::ReviewPrompt {
        void init(const std::string&) override {}
        void show(bool) override {}
    };
    struct Analytics final : engine::Analytics {
        explicit Analytics(RecordingKit& kit) : kit(kit) {}
        void init() override {}
        void setUserProperty(const std::string&, const std::string&) override {}
        void setScreen(const std::string& name, const std::string&) override {
            kit.screens.push_back(name);
        }
        RecordingKit& kit;
    };
    struct Services final : engine::GameServices {
        explicit Services(RecordingKit& kit) : kit(kit) {}
        void init() override {}
        void signIn(bool) override {}
        void submitScore(const std::string& leaderboard, std::int64_t score) override {
            kit.submissions.push_back({leaderboard, score});
        }
        void showLeaderboards() override {}
        RecordingKit& kit;
    };

    Review review_;
    Analytics analytics_{*this};
    Services services_{*this};
};

// Notes the colour of every full-screen fill, which is what a fade draws over the scenes.
class FillRecorder final : public engine::Renderer {
public:
    explicit FillRecorder(std::vector<engine::Color4B>& fills) : fills_(fills) {}
    void drawTexture(const engine::Texture&, const engine::Rect&, const engine::AffineTransform&,
                     engine::Color4B) override {}
    void drawSolidRect(engine::Size, const engine::AffineTransform&,
                       engine::Color4B color) override {
        fills_.push_back(color);
    }

private:
    std::vector<engine::Color4B>& fills_;
};

// A fresh director with the built game assets (so every button has its real size), an empty
// store kept in memory, recording audio, a recording kit and a host that offers sharing. The
// shared values are those of a wide phone in landscape, as start-up leaves them.
class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::startAsWidePhone();
        WhichLevel = 1;
        stage_.emplace(KB_ASSETS_DIR);
        audio_ = &support::recordAudioByFrame();
        engine::Director* director = engine::Director::getInstance();
        director->setKeyValueStore(std::make_unique<engine::KeyValueStore>(
            engine::KeyValueStore::InMemory{}, director->getLog()));
        fills_.clear();
        director->setRenderer(std::make_unique<FillRecorder>(fills_));
        kit_ = std::make_unique<RecordingKit>();
        engine::PluginKit::setCurrent(kit_.get());
        shares_.clear();
        host_ = std::make_unique<engine::HostBridge>();
        host_->addIntegerMethod("OpenShareActivityWithScore", "(J)V",
                                [this](std::int64_t score) { shares_.push_back(score); });
        engine::HostBridge::setCurrent(host_.get());
    }
    void TearDown() override {
        stage_.reset();
        engine::PluginKit::setCurrent(nullptr);
        engine::HostBridge::setCurrent(nullptr);
        support::resetSharedValues();
    }

    // A fresh start inside one test, for tables of cases that each need a screen of their own.
    void restart() {
        TearDown();
        SetUp();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::KeyValueStore& store() { return director().getKeyValueStore(); }
    platform::HeadlessDriver& driver() { return stage_->driver(); }
    engine::RecordingAudioEngine& audio() { return *audio_; }
    RecordingKit& kit() { return *kit_; }
    const std::vector<std::int64_t>& shares() const { return shares_; }
    const std::vector<engine::Color4B>& fills() const { return fills_; }

    // Runs `scene` and lets the frame in which it takes the stage pass.
    void runScene(engine::Scene* scene) {
        director().runWithScene(scene);
        driver().advanceFrames(1);
    }

    // A tap in the middle of `node`, wherever its parents have moved and squeezed it.
    void tapOn(const engine::Node* node) {
        queueTapOn(node);
        driver().advanceFrames(1);
    }
    // The same, handed out with whatever else is queued at the start of the next frame.
    void queueTapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver().tap(node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f}));
    }

    // The fade the director runs now, or null.
    engine::TransitionFade* runningFade() {
        return dynamic_cast<engine::TransitionFade*>(director().getRunningScene());
    }

    // Effects played so far, by file name.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             audio_->eventsOfKind(engine::AudioEventKind::PlayEffect)) {
            files.push_back(event.file);
        }
        return files;
    }
    long countEffect(const std::string& file) const {
        const auto files = effectsPlayed();
        return std::count(files.begin(), files.end(), file);
    }

private:
    std::optional<support::HeadlessStage> stage_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    std::unique_ptr<RecordingKit> kit_;
    std::unique_ptr<engine::HostBridge> host_;
    std::vector<std::int64_t> shares_;
    std::vector<engine::Color4B> fills_;
};

using teststage::layerOf;

} // namespace resultstest
