// Drawing cost of whole frames with SDL's software renderer at 1024 x 768 on the offscreen
// video driver: the budget is half a 60 Hz frame for the play scene (4 ms) and the level
// selection (8 ms). The scenes hold what those screens hold: the full-screen background,
// every piece of the inventory with its shadow (unused ones parked far off-screen), the ball's
// trail, the heads-up display with its letters, and a running particle system.

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::Director;
using engine::Layer;
using engine::Scene;
using engine::Sprite;
using engine::Vec2;

// The director on an offscreen window, drawing with the software renderer.
class DrawStage {
public:
    DrawStage() {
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
    }
    bool ready() const { return frontEnd_ != nullptr && frontEnd_->rendererName() == "software"; }

private:
    std::unique_ptr<platform::SdlFrontEnd> frontEnd_;
};

Sprite* place(engine::Node* parent, const std::string& image, Vec2 at, float rotation = 0.0f,
              int z = 0) {
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    parent->addChild(sprite, z);
    return sprite;
}

// A piece and its shadow: a black copy at half opacity, 10 units to the right.
void placePiece(Layer* layer, const std::string& image, Vec2 at, float rotation) {
    Sprite* shadow = place(layer, image, {at.x + 10.0f, at.y}, rotation, 1);
    shadow->setColor(engine::colors::black);
    shadow->setOpacity(50);
    place(layer, image, at, rotation, 2);
}

Scene* playScene() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setScaleX(0.75f);
    scene->addChild(layer);
    place(layer, "bg.png", {512, 384});
    const Vec2 parked{10000.0f, 9999.0f};
    // Level 8's sort of layout: a dozen pieces in play, the rest of the inventory parked.
    const char* used[] = {"player.png", "object.png", "object_1.png", "opponent.png"};
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{150.0f + 120.0f * static_cast<float>(i % 7),
                      180.0f + 170.0f * static_cast<float>(i / 7)};
        placePiece(layer, used[i % 4], at, static_cast<float>((i % 4) * 90));
    }
    const char* inventory[] = {"player.png",         "object.png",         "object_1.png",
                               "opponent.png",       "obj_key.png",        "obj_magnet.png",
                               "obj_gear.png",       "obj_toggle_off.png", "obj_coin_open.png",
                               "obj_blocker_off.png"};
    for (int i = 0; i < 40; ++i) {
        placePiece(layer, inventory[i % 10], parked, 0.0f);
    }
    for (int i = 0; i < 3; ++i) {
        place(layer, "star_empty_gameplay.png", {300.0f + 200.0f * static_cast<float>(i), 600}, 0,
              3);
    }
    place(layer, "goal.png", {850, 600}, 0, 3)->setScale(0.7f);
    place(layer, "obj_goal_lock.png", {850, 600}, 0, 4)->setScale(0.7f);
    for (int i = 0; i < 30; ++i) {
        place(layer, "p3White_Dot.png", {100.0f + 8.0f * static_cast<float>(i), 100}, 0, 5);
    }
    place(layer, "ball.png", {350, 100}, 0, 6);
    place(layer, "bg_scores.png", {512, 730}, 0, 7);
    place(layer, "bg_stars.png", {150, 730}, 0, 7);
    place(layer, "bg_paused.png", {900, 730}, 0, 7);
    place(layer, "btn_pause.png", {930, 730}, 0, 8);
    auto* level = engine::Label::createWithTTF("Level 8", "COUTURE-BOLD.TTF", 36);
    level->setPosition({512, 730});
    layer->addChild(level, 8);
    auto* spark = engine::ParticleSystem::create("Bgspark.plist");
    spark->setPosition({512, 384});
    layer->addChild(spark, 9);
    return scene;
}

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

void drawFrames(benchmark::State& state, Scene* (*build)()) {
    DrawStage stage;
    if (!stage.ready()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    Director* director = Director::getInstance();
    director->runWithScene(build());
    // Past the first frames: textures uploaded, particles up to their running count.
    for (int i = 0; i < 120; ++i) {
        director->mainLoop(1.0f / 60.0f);
    }
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
}

void BM_PlaySceneFrame(benchmark::State& state) {
    drawFrames(state, playScene);
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMillisecond);

void BM_LevelSelectionFrame(benchmark::State& state) {
    drawFrames(state, levelSelection);
}
BENCHMARK(BM_LevelSelectionFrame)->Unit(benchmark::kMillisecond);

} // namespace
