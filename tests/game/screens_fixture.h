#pragma once

#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace screenstest {

// Keeps every call the menus make on the plug-in kit.
class MenuKit final : public engine::PluginKit {
public:
    engine::ReviewPrompt& reviewPrompt() override { return review_; }
    engine::Analytics& analytics() override { return analytics_; }
    engine::GameServices& gameServices() override { return services_; }

    std::vector<std::string> screens;
    std::vector<std::pair<std::string, std::int64_t>> submissions;
    std::vector<bool> reviewPrompts;
    int signIns = 0;
    int leaderboardViews = 0;

private:
    struct Review final : engine::ReviewPrompt {
        explicit Review(MenuKit& kit) : kit(kit) {}
        void init(const std::string&) override {}
        void show(bool immediately) override { kit.reviewPrompts.push_back(immediately); }
        MenuKit& kit;
    };
    struct Analytics final : engine::Analytics {
        explicit Analytics(MenuKit& kit) : kit(kit) {}
        void init() override {}
        void setUserProperty(const std::string&, const std::string&) override {}
        void setScreen(const std::string& name, const std::string&) override {
            kit.screens.push_back(name);
        }
        MenuKit& kit;
    };
    struct Services final : engine::GameServices {
        explicit Services(MenuKit& kit) : kit(kit) {}
        void init() override {}
        void signIn(bool) override { ++kit.signIns; }
        void submitScore(const std::string& leaderboard, std::int64_t score) override {
            kit.submissions.emplace_back(leaderboard, score);
        }
        void showLeaderboards() override { ++kit.leaderboardViews; }
        MenuKit& kit;
    };

    Review review_{*this};
    Analytics analytics_{*this};
    Services services_{*this};
};

// A fresh director with the built game assets (buttons have their real sizes), an empty store in
// memory, recording audio, the kit above and a host that notes the links it is asked to open.
// The shared values are those start-up leaves on a wide phone in landscape.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->setFileSystem(std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        auto audio = std::make_unique<engine::RecordingAudioEngine>(
            [] { return static_cast<long>(engine::Director::getInstance()->getTotalFrames()); });
        audio_ = audio.get();
        director->setAudio(std::move(audio));
        director->setKeyValueStore(
            std::make_unique<engine::KeyValueStore>(":memory:", director->getLog()));
        engine::PluginKit::setCurrent(&kit_);
        host_.addTextMethod("OpenURL", "(Ljava/lang/String;)V",
                            [this](const std::string& link) { links_.push_back(link); });
        host_.addVoidMethod("hideMoreButton", "()V", [this] { ++moreButtonHidden_; });
        engine::HostBridge::setCurrent(&host_);
        resetSharedValues();
    }
    void TearDown() override {
        driver_.reset();
        engine::Director::destroyInstance();
        engine::PluginKit::setCurrent(nullptr);
        engine::HostBridge::setCurrent(nullptr);
        resetSharedValues();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::KeyValueStore& store() { return director().getKeyValueStore(); }
    platform::HeadlessDriver& driver() { return *driver_; }
    engine::RecordingAudioEngine& audio() { return *audio_; }
    MenuKit& kit() { return kit_; }
    const std::vector<std::string>& links() const { return links_; }
    int moreButtonHidden() const { return moreButtonHidden_; }

    // Runs `scene` and lets the frame in which it takes the stage pass.
    void runScene(engine::Scene* scene) {
        director().runWithScene(scene);
        driver_->advanceFrames(1);
    }

    // A tap in the middle of `node`, wherever its parents have moved and squeezed it.
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver_->tap(node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f}));
        driver_->advanceFrames(1);
    }
    // A tap on a point given in `layer`'s own coordinates.
    void tapAt(const engine::Node* layer, engine::Vec2 point) {
        driver_->tap(layer->convertToWorldSpace(point));
        driver_->advanceFrames(1);
    }

    engine::TransitionFade* runningFade() {
        return dynamic_cast<engine::TransitionFade*>(director().getRunningScene());
    }
    // The first layer of the scene on the stage, once any fade has ended.
    template <typename Layer> Layer* shownLayer() {
        engine::Scene* scene = director().getRunningScene();
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) {
            scene = fade->getInScene();
        }
        if (scene == nullptr || scene->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<Layer*>(scene->getChildren().front());
    }

    long countEffect(const std::string& file) const {
        const auto played = audio_->eventsOfKind(engine::AudioEventKind::PlayEffect);
        return std::count_if(played.begin(), played.end(),
                             [&](const engine::AudioEvent& e) { return e.file == file; });
    }
    std::size_t audioEventCount() const { return audio_->events().size(); }

private:
    static void resetSharedValues() {
        isIphone = true;
        I5Width = 168.0f;
        isSoundOn = true;
        isMusicOn = true;
        isPauseScreenOpen = false;
        WhichLevel = 0;
        LevelCount = 0;
        score1 = 0;
    }

    std::unique_ptr<platform::HeadlessDriver> driver_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    MenuKit kit_;
    engine::HostBridge host_;
    std::vector<std::string> links_;
    int moreButtonHidden_ = 0;
};

template <typename Layer> Layer* layerOf(engine::Scene* scene) {
    if (scene == nullptr || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<Layer*>(scene->getChildren().front());
}

} // namespace screenstest
