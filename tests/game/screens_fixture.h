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
        stage_.emplace(KB_ASSETS_DIR);
        audio_ = &support::recordAudioByFrame();
        engine::Director* director = engine::Director::getInstance();
        director->setKeyValueStore(std::make_unique<engine::KeyValueStore>(
            engine::KeyValueStore::InMemory{}, director->getLog()));
        engine::PluginKit::setCurrent(&kit_);
        host_.addTextMethod("OpenURL", "(Ljava/lang/String;)V",
                            [this](const std::string& link) { links_.push_back(link); });
        host_.addVoidMethod("hideMoreButton", "()V", [this] { ++moreButtonHidden_; });
        engine::HostBridge::setCurrent(&host_);
        support::startAsWidePhone();
    }
    void TearDown() override {
        stage_.reset();
        engine::PluginKit::setCurrent(nullptr);
        engine::HostBridge::setCurrent(nullptr);
        support::resetSharedValues();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::KeyValueStore& store() { return director().getKeyValueStore(); }
    platform::HeadlessDriver& driver() { return stage_->driver(); }
    engine::RecordingAudioEngine& audio() { return *audio_; }
    MenuKit& kit() { return kit_; }
    const std::vector<std::string>& links() const { return links_; }
    int moreButtonHidden() const { return moreButtonHidden_; }

    // Runs `scene` and lets the frame in which it takes the stage pass.
    void runScene(engine::Scene* scene) {
        director().runWithScene(scene);
        driver().advanceFrames(1);
    }

    // A tap in the middle of `node`, wherever its parents have moved and squeezed it.
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver().tap(node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f}));
        driver().advanceFrames(1);
    }
    // A tap on a point given in `layer`'s own coordinates.
    void tapAt(const engine::Node* layer, engine::Vec2 point) {
        driver().tap(layer->convertToWorldSpace(point));
        driver().advanceFrames(1);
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
    std::optional<support::HeadlessStage> stage_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    MenuKit kit_;
    engine::HostBridge host_;
    std::vector<std::string> links_;
    int moreButtonHidden_ = 0;
};

using teststage::layerOf;

} // namespace screenstest
