#include "shell/GameApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/testSplash.h"
#include "shell/NativeInterface.h"
#include "shell/SharedValues.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kGameTitle = "kickbounce";

void initialisePluginKit() {
    engine::PluginKit& kit = engine::PluginKit::current();
    kit.reviewPrompt().init("");
    kit.analytics().init();
    kit.analytics().setUserProperty(kGameTitle, "");
    kit.gameServices().init();
}

// Committed as one write, the first-launch flag only together with the defaults it stands for
// and decided on the values stored: a first launch pays for one commit, a returning player's
// launch (whose values are already these) for none.
void storeDefaults() {
    engine::KeyValueStore& store = engine::Director::getInstance()->getKeyValueStore();
    store.commit(
        [](const engine::KeyValueStore::Values& current, engine::KeyValueStore::Batch& writes) {
            writes.setFloatForKey("ScaleRatio", 1.0f);
            if (!current.getBoolForKey("IasAppLoadeFirstTime")) {
                writes.setBoolForKey("IasAppLoadeFirstTime", true);
                writes.setIntegerForKey("TotaleCoins", 0);
            }
        });
}

// The unpacked archive first, so its files win over the few shipped beside the program.
void setResourceSearchPaths() {
    engine::FileSystem& files = engine::Director::getInstance()->getFileSystem();
    const std::string cache = NativeInterface::getCashPath();
    const std::string cacheResources = NativeInterface::getCashPath() + "/Resources/";
    files.setSearchPaths({cache, cacheResources, files.getWritablePath() + "Resources/"});
    // What the archive unpacked and what ships beside the program; the writable directory may
    // hold anything.
    engine::Director::getInstance()->getTextureCache()->setOwnFileRoots(
        {cache, files.getDefaultResourceRootPath()});
    engine::Director::getInstance()->getLog().logf("fullFileName1 = %s",
                                                   files.getSearchPaths().front().c_str());
}

} // namespace

bool GameApplication::applicationDidFinishLaunching() {
    initialisePluginKit();

    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create(kGameTitle));
    }
    engine::GLView* view = director->getOpenGLView();
    // The surface's own size: no design resolution is set yet.
    const engine::Size frame = director->getWinSize();
    const bool landscape = frame.width > frame.height;
    if (landscape) {
        view->setDesignResolutionSize(1024.0f, 768.0f, engine::ResolutionPolicy::ExactFit);
    } else {
        view->setDesignResolutionSize(768.0f, 1024.0f, engine::ResolutionPolicy::ExactFit);
    }

    storeDefaults();
    director->getAudio().playBackgroundMusic("bg.mp3", true);

    if (landscape) {
        I5Width = 168.0f;
    } else {
        I5Height = 122.0f;
    }
    isIphone = true;

    setResourceSearchPaths();

    engine::Scene* splash = testSplash::createScene();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    director->runWithScene(splash);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    // A game in the background may be closed without another write: progress a lock held back
    // gets one more try now.
    director->getKeyValueStore().flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

void GameApplication::initGLContextAttrs() {
    engine::Application::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
}
