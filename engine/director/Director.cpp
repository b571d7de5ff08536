#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/RandomSource.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileSystem.h"
#include "engine/label/FontCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {

constexpr const char* kStoreFileName = "UserStore.sqlite";

} // namespace

Director* Director::instance_ = nullptr;

Director* Director::getInstance() {
    if (instance_ == nullptr) {
        instance_ = new Director();
    }
    return instance_;
}

Director* Director::getInstanceIfAlive() {
    return instance_;
}

void Director::destroyInstance() {
    Director* director = instance_;
    if (director == nullptr) {
        return;
    }
    // `instance_` stays set during the teardown, so code run by a scene's exit or cleanup still
    // reaches this director; cleared earlier, a `getInstance` call from there would create a
    // second one.
    director->releaseScenes();
    director->eventDispatcher_->removeAllEventListeners();
    director->scheduler_->unscheduleAll();
    director->actionManager_->removeAllActions();
    director->pool_.clear();
    if (director->view_ != nullptr) {
        director->view_->release();
        director->view_ = nullptr;
    }
    // Objects autoreleased during the first drain or the view's release are still waiting, and
    // this pass drops them while the director can still be reached.
    director->pool_.clear();
    instance_ = nullptr;
    delete director;
}

// The audio clock reads `totalFrames_` through `this` each time an event is recorded, not here,
// where that member has not been initialised yet.
Director::Director()
    : log_(std::make_unique<DebugLog>()), fileSystem_(std::make_unique<FileSystem>()),
      audio_(std::make_unique<RecordingAudioEngine>(
          [this] { return static_cast<long>(totalFrames_); })),
      random_(std::make_unique<RandomSource>()),
      messageBox_(std::make_unique<RecordingMessageBox>()),
      renderer_(std::make_unique<NullRenderer>()), fontCache_(std::make_unique<FontCache>()),
      skeletonDataCache_(std::make_unique<SkeletonDataCache>()),
      scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// Defaulted here rather than in the header because unique_ptr needs the complete service types to
// delete them, and the header only forward-declares them.
Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == view_) {
        return;
    }
    // The new view is retained before the old one is released, so it survives even if the old one
    // held the last other reference to it.
    if (view != nullptr) {
        view->retain();
    }
    if (view_ != nullptr) {
        view_->release();
    }
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ != nullptr ? view_->getDesignResolutionSize() : Size{};
}

Size Director::getVisibleSize() const {
    return view_ != nullptr ? view_->getVisibleSize() : Size{};
}

Vec2 Director::getVisibleOrigin() const {
    return view_ != nullptr ? view_->getVisibleOrigin() : Vec2{};
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    // Without a view there is no scale to apply, so the point comes back unchanged.
    return view_ != nullptr ? view_->convertViewToDesign(viewPoint) : viewPoint;
}

// The first scene takes the stage like any later one: at the scene-change point of the next
// frame, after that frame's scheduler step.
void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // Null, or the scene already waiting, changes nothing. A different scene takes the place of
    // the waiting one, so of two requests in one frame the last wins.
    if (scene == nullptr || scene == nextScene_) {
        return;
    }
    scene->retain();
    if (nextScene_ != nullptr) {
        nextScene_->release();
    }
    nextScene_ = scene;
}

void Director::switchToNextScene() {
    Scene* old = runningScene_;
    Scene* next = nextScene_;
    // Cleared before any scene hook runs, so a `replaceScene` made from `onExit` or `onEnter` is
    // kept and takes place in the next frame.
    nextScene_ = nullptr;
    if (auto* fade = dynamic_cast<TransitionFade*>(next)) {
        // The outgoing scene stays on the stage until the fade has covered it.
        fade->setOutScene(old);
    } else if (old != nullptr) {
        old->onExit();
        old->cleanup();
    }
    // The reference taken in `replaceScene` passes over with the pointer, so there is no retain
    // here.
    runningScene_ = next;
    if (old != nullptr) {
        old->release();
    }
    // The scene inside a finished fade has been on the stage since the fade began.
    if (!runningScene_->isRunning()) {
        runningScene_->onEnter();
    }
}

void Director::releaseScenes() {
    // A waiting scene only has its reference dropped; the exit and cleanup calls below go to the
    // running one.
    if (nextScene_ != nullptr) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_ != nullptr) {
        Scene* scene = runningScene_;
        runningScene_ = nullptr;
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        return;
    }
    deltaTime_ = dt;
    ++totalFrames_;
    eventDispatcher_->dispatchQueuedTouches();
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    if (nextScene_ != nullptr) {
        switchToNextScene();
    }
    if (!paused_ && runningScene_ != nullptr) {
        runningScene_->stepPhysics(dt);
    }
    pool_.clear();
    if (drawing_) {
        drawScene();
    }
}

void Director::drawScene() {
    renderer_->beginFrame();
    if (runningScene_ != nullptr) {
        runningScene_->visit(*renderer_, AffineTransform::identity(), 255);
    }
    renderer_->endFrame();
}

TextureCache* Director::getTextureCache() const {
    if (!textureCache_) {
        textureCache_ = std::make_unique<TextureCache>(*fileSystem_, *log_);
        // Screens empty the texture cache when they leave; the fonts they opened go with it.
        textureCache_->setOnRemoveAll([fonts = fontCache_.get()] { fonts->removeAllFonts(); });
    }
    return textureCache_.get();
}

Renderer& Director::getRenderer() const {
    return *renderer_;
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Null falls back to a `NullRenderer`, because `drawScene` and `getRenderer` dereference
    // `renderer_` without a check.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::setFileSystem(std::unique_ptr<FileSystem> fileSystem) {
    if (!fileSystem) {
        return;
    }
    // The cache looks names up on the file system it was made with.
    textureCache_.reset();
    fileSystem_ = std::move(fileSystem);
}

KeyValueStore& Director::getKeyValueStore() const {
    if (!keyValueStore_) {
        keyValueStore_ =
            std::make_unique<KeyValueStore>(fileSystem_->getWritablePath() + kStoreFileName, *log_);
    }
    return *keyValueStore_;
}

void Director::setKeyValueStore(std::unique_ptr<KeyValueStore> store) {
    // Null is accepted here: it drops the current store, and the next `getKeyValueStore` opens the
    // default one.
    keyValueStore_ = std::move(store);
}

void Director::setAudio(std::unique_ptr<AudioEngine> audio) {
    if (audio) {
        audio_ = std::move(audio);
    }
}

void Director::setRandom(std::unique_ptr<RandomSource> random) {
    if (random) {
        random_ = std::move(random);
    }
}

void Director::setMessageBox(std::unique_ptr<MessageBox> messageBox) {
    if (messageBox) {
        messageBox_ = std::move(messageBox);
    }
}

} // namespace engine
