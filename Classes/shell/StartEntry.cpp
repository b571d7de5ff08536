/*
 * Owns the application object from the host's start call to its shutdown. The callbacks are
 * registered before the object is made, and gameApplication only lends a pointer, which a restart
 * or shutdown invalidates.
 */
#include "shell/StartEntry.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/host/HostBridge.h"
#include "screens/testSplash.h"
#include "shell/GameApplication.h"
#include "shell/NativeInterface.h"

#include <memory>

namespace {

// Empty when the game is loaded; deletes what it holds at process exit.
std::unique_ptr<GameApplication> applicationHolder;

} // namespace

void gameStartEntry() {
    engine::Director::getInstance()->getLog().log("main: starting the game");
    engine::HostBridge& host = engine::HostBridge::current();
    host.setNativeCallback("nativeUnzipCallBack", nativeUnzipCallBack);
    host.setNativeCallback("nativeImageDownloaded", nativeImageDownloaded);
    // Assignment alone would construct the new application while the earlier one still existed.
    applicationHolder.reset();
    applicationHolder = std::make_unique<GameApplication>();
}

GameApplication* gameApplication() {
    return applicationHolder.get();
}

void gameShutdown() {
    applicationHolder.reset();
}
