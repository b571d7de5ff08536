// Drawing cost of whole frames with SDL's software renderer at 1024 x 768 on the offscreen
// video driver. The play scene is the game's own, level 8 and level 150; the level selection is
// the game's own once it is built, until then a scene holding what it holds. Each frame is
// held to the cheapest a frame can be, one opaque copy of the whole output in the window's own
// format, measured in turn with the frames: the counter `over_full_copy` (at most 5).

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/label/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlRenderer.h"
#include "play/Game.h"
#include "shell/SharedValues.h"

#if __has_include("screens/LevelScreen.h")
#include "screens/LevelScreen.h"
#define KB_HAVE_LEVEL_SCREEN 1
#endif

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Scene;

// The director on an offscreen window, drawing with the software renderer.
class DrawStage {
public:
    DrawStage() : scratch_(std::filesystem::temp_directory_path() / "kb-draw-bench") {
        std::filesystem::create_directories(scratch_);
        isIphone = true;
        I5Width = 168.0f;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        Director* director = Director::getInstance();
        director->setFileSystem(
            std::make_unique<engine::FileSystem>("kickbounce-bench", KB_ASSETS_DIR));
        director->getLog().setEchoToStderr(false);
        auto* view = engine::GLView::createWithRect("kickbounce", {0, 0, 1024, 768});
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
        frontEnd_ = platform::SdlFrontEnd::open(*view, {}, director->getLog());
        if (frontEnd_) {
            frontEnd_->installServices(*director);
        }
    }
    ~DrawStage() {
        frontEnd_.reset();
        Director::destroyInstance();
        std::filesystem::remove_all(scratch_);
    }
    bool ready() const { return frontEnd_ != nullptr && frontEnd_->rendererName() == "software"; }
    platform::SdlFrontEnd& frontEnd() const { return *frontEnd_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<platform::SdlFrontEnd> frontEnd_;
};

Scene* playScene() {
    // The level's help page seen before, as on every visit after the first.
    Director::getInstance()->getKeyValueStore().setBoolForKey("help1", true);
    WhichLevel = 8;
    return Game::createScene();
}

// The last level: players at 45 degrees, a swinging gear, the most pieces of any level.
Scene* playSceneOfLevel150() {
    WhichLevel = 150;
    return Game::createScene();
}

#ifdef KB_HAVE_LEVEL_SCREEN
Scene* levelSelection() {
    return LevelScreen::createScene();
}
#else
using engine::Layer;
using engine::Sprite;
using engine::Vec2;

Sprite* place(engine::Node* parent, const std::string& image, Vec2 at, float rotation = 0.0f,
              int z = 0) {
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    parent->addChild(sprite, z);
    return sprite;
}

// What the level selection holds: a page of twelve tiles with numbers and star slots.
Scene* levelSelection() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setScaleX(0.77f);
    scene->addChild(layer);
    place(layer, "bg.png", {512, 384});
    place(layer, "bg_select_level.png", {512, 700}, 0, 1);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{200.0f + 150.0f * static_cast<float>(i % 4),
                      520.0f - 150.0f * static_cast<float>(i / 4)};
        place(layer, i < 8 ? "btn_level.png" : "btn_level_locked.png", at, 0, 2);
        auto* number = engine::Label::createWithTTF(std::to_string(i + 13), "COUTURE-BOLD.TTF", 40);
        number->setPosition({at.x, at.y + 10.0f});
        layer->addChild(number, 3);
        for (int star = 0; star < 3; ++star) {
            place(layer, "star_empty_gameplay.png",
                  {at.x - 35.0f + 35.0f * static_cast<float>(star), at.y - 40.0f}, 0, 3)
                ->setScale(0.5f);
        }
    }
    const char* buttons[] = {"btn_previous.png", "btn_next.png", "btn_home.png",
                             "btn_more_apps.png"};
    for (int i = 0; i < 4; ++i) {
        place(layer, buttons[i], {100.0f + 270.0f * static_cast<float>(i), 80}, 0, 2);
    }
    return scene;
}
#endif

using Clock = std::chrono::steady_clock;

// One opaque picture of the whole window in the window's own format, copied onto it.
class FullCopy {
public:
    explicit FullCopy(const platform::SdlFrontEnd& frontEnd) : renderer_(frontEnd.sdlRenderer()) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        picture_ = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(frontEnd.window()),
                                     SDL_TEXTUREACCESS_STATIC, width, height);
        if (picture_ != nullptr) {
            const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xff336699u);
            SDL_UpdateTexture(picture_, nullptr, pixels.data(), width * 4);
            SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        }
    }
    ~FullCopy() {
        if (picture_ != nullptr) {
            SDL_DestroyTexture(picture_);
        }
    }
    FullCopy(const FullCopy&) = delete;
    FullCopy& operator=(const FullCopy&) = delete;

    bool ready() const { return picture_ != nullptr; }
    double seconds() {
        const auto started = Clock::now();
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
        SDL_RenderFlush(renderer_);
        return std::chrono::duration<double>(Clock::now() - started).count();
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
};

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The same 240 frames in every run, each followed by a full copy; the ratio is of the medians,
// so that a frame the busy machine took the processor from counts no more than one it did not.
void drawFrames(benchmark::State& state, Scene* (*build)()) {
    DrawStage stage;
    FullCopy fullCopy(stage.frontEnd());
    if (!stage.ready() || !fullCopy.ready()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    Director* director = Director::getInstance();
    director->runWithScene(build());
    // Past the first frames: textures uploaded, particles up to their running count.
    for (int i = 0; i < 120; ++i) {
        director->mainLoop(1.0f / 60.0f);
    }
    double redrawn = 0.0;
    std::vector<double> frames;
    std::vector<double> copies;
    for (auto _ : state) {
        const auto started = Clock::now();
        director->mainLoop(1.0f / 60.0f);
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        redrawn += stage.frontEnd().renderer()->getRedrawnShare();
        copies.push_back(fullCopy.seconds());
    }
    state.counters["full_copy_ms"] = medianOf(copies) * 1000.0;
    state.counters["over_full_copy"] = medianOf(frames) / medianOf(copies);
    state.counters["redrawn_share"] = redrawn / static_cast<double>(state.iterations());
}

constexpr int kFrames = 240;

void BM_PlaySceneFrame(benchmark::State& state) {
    drawFrames(state, playScene);
}
BENCHMARK(BM_PlaySceneFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_PlaySceneFrameLevel150(benchmark::State& state) {
    drawFrames(state, playSceneOfLevel150);
}
BENCHMARK(BM_PlaySceneFrameLevel150)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_LevelSelectionFrame(benchmark::State& state) {
    drawFrames(state, levelSelection);
}
BENCHMARK(BM_LevelSelectionFrame)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace
