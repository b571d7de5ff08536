#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A busy play screen: 200 sprites pulsing and turning for ever, and 60 bodies on a squeezed
// layer (one ball moving, pieces spread over the screen, the unused ones parked far away).
class BusyScreen {
public:
    BusyScreen() {
        Director* director = Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->setOpenGLView(GLView::create("bench"));
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           ResolutionPolicy::ExactFit);
        scene_ = Scene::createWithPhysics();
        scene_->getPhysicsWorld()->setGravity({0.0f, 0.0f});
        Layer* layer = Layer::create();
        layer->setScaleX(0.75f);
        scene_->addChild(layer);

        Texture* image =
            Texture::createWithPixels("piece", 32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255));
        for (int i = 0; i < 200; ++i) {
            Sprite* sprite = Sprite::createWithTexture(image);
            const int row = i / 20;
            sprite->setPosition(static_cast<float>(i % 20) * 50.0f,
                                static_cast<float>(row) * 70.0f);
            sprite->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f),
                                 RotateBy::create(0.5f, 90.0f))));
            layer->addChild(sprite);
        }

        ball_ = Sprite::createWithTexture(image);
        PhysicsBody* ballBody = PhysicsBody::createCircle(16.0f);
        ballBody->setGravityEnable(false);
        ballBody->setContactTestBitmask(PhysicsBody::kAllBits);
        ball_->setPhysicsBody(ballBody);
        ball_->setPosition(100.0f, 120.0f);
        layer->addChild(ball_);
        for (int i = 0; i < 59; ++i) {
            Sprite* piece = Sprite::createWithTexture(image);
            PhysicsBody* body = PhysicsBody::createBox({90.0f, 70.0f});
            body->setDynamic(false);
            body->setContactTestBitmask(PhysicsBody::kAllBits);
            piece->setPhysicsBody(body);
            if (i < 24) {
                const int row = i / 7;
                piece->setPosition(80.0f + 140.0f * static_cast<float>(i % 7),
                                   300.0f + 100.0f * static_cast<float>(row));
                piece->setRotation(static_cast<float>((i % 4) * 45));
            } else {
                // Parked in a few heaps off screen, as the play scene leaves unused pieces.
                piece->setPosition(10000.0f * static_cast<float>(1 + i % 3), 9999.0f);
            }
            layer->addChild(piece);
        }
        // The rules keep the ball on screen, as the play scene's per-frame rules would.
        layer->schedule(
            [this](float) {
                if (ball_->getPositionX() > 1000.0f) {
                    ball_->setPositionX(40.0f);
                }
            },
            "rules");
        director->runWithScene(scene_);
        director->mainLoop(kFrame);
        ballBody->setVelocity({400.0f, 0.0f});
    }
    ~BusyScreen() { Director::destroyInstance(); }

    Scene* scene() const { return scene_; }

private:
    Scene* scene_ = nullptr;
    Sprite* ball_ = nullptr;
};

void BM_Frame(benchmark::State& state) {
    BusyScreen screen;
    Director* director = Director::getInstance();
    for (auto _ : state) {
        // The step is fixed, so an iteration advances the scene by 1/60 s however long it takes to
        // compute.
        director->mainLoop(kFrame);
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The physics part of a frame: bodies placed from their nodes, the step, nodes following back.
void BM_FramePhysicsStep(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.scene()->stepPhysics(kFrame);
    }
}
BENCHMARK(BM_FramePhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
