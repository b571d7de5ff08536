#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>

namespace engine {

class ActionManager;
class AudioEngine;
class DebugLog;
class EventDispatcher;
class FileSystem;
class FontCache;
class SkeletonDataCache;
class GLView;
class KeyValueStore;
class MessageBox;
class RandomSource;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Runs one scene at a time and owns the engine's services. One frame (`mainLoop`):
//   1. queued touches reach their listeners;
//   2. the scheduler step: actions first, then update hooks, callbacks and timers;
//   3. a requested scene change takes place;
//   4. the running scene's physics world steps (contacts reported, deferred body changes
//      applied at the end of the step);
//   5. the autorelease pool is drained;
//   6. the running scene is drawn, unless drawing is off.
// While the director is paused, steps 2 and 4 are skipped; while the frame loop is stopped,
// frames do nothing at all.
class Director {
public:
    static Director* getInstance();
    // Ends the running scene and every service; the next getInstance starts afresh.
    static void destroyInstance();
    // Null once destroyed or before first use; lets objects outlive the director safely.
    static Director* getInstanceIfAlive();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The design size once set, the frame size before; both read the same with exact fit.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // From view pixels (origin top left) to design units (origin bottom left).
    Vec2 convertToGL(Vec2 viewPoint) const;

    void runWithScene(Scene* scene);
    // The old scene is released once the new one runs.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    // A run that nobody watches need not draw its frames: drawing changes nothing that the
    // next frame reads.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool isDrawing() const { return drawing_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // One frame of `dt` seconds; the fixed-step form uses the animation interval.
    void mainLoop(float dt);
    void mainLoop() { mainLoop(animationInterval_); }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    AutoreleasePool& getAutoreleasePool() { return pool_; }
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    // Emptying it with removeAllTextures also empties the font cache.
    TextureCache* getTextureCache() const;
    FontCache& getFontCache() const { return *fontCache_; }
    SkeletonDataCache& getSkeletonDataCache() const { return *skeletonDataCache_; }

    Renderer& getRenderer() const;
    void setRenderer(std::unique_ptr<Renderer> renderer);

    DebugLog& getLog() const { return *log_; }
    FileSystem& getFileSystem() const { return *fileSystem_; }
    void setFileSystem(std::unique_ptr<FileSystem> fileSystem);
    // Opened on first use in the writable directory unless one was handed in.
    KeyValueStore& getKeyValueStore() const;
    void setKeyValueStore(std::unique_ptr<KeyValueStore> store);
    AudioEngine& getAudio() const { return *audio_; }
    void setAudio(std::unique_ptr<AudioEngine> audio);
    RandomSource& getRandom() const { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> random);
    MessageBox& getMessageBox() const { return *messageBox_; }
    void setMessageBox(std::unique_ptr<MessageBox> messageBox);

private:
    Director();
    ~Director();

    void switchToNextScene();
    void drawScene();
    void releaseScenes();

    static Director* instance_;

    // Declared first so it is destroyed last: everything else may still log on its way out.
    std::unique_ptr<DebugLog> log_;
    std::unique_ptr<FileSystem> fileSystem_;
    mutable std::unique_ptr<KeyValueStore> keyValueStore_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontCache> fontCache_;
    std::unique_ptr<SkeletonDataCache> skeletonDataCache_;
    mutable std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    AutoreleasePool pool_;

    GLView* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool drawing_ = true;
    bool displayStats_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    float deltaTime_ = 0.0f;
    std::uint64_t totalFrames_ = 0;
};

} // namespace engine
