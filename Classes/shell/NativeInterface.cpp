/*
 * Turns the game's static calls into calls on one of three engine services: host methods, the
 * key-value store or the plug-in kit. Each call fetches its service afresh, so no reference is
 * kept between calls. A host call pairs a method name with a signature, and the value passed along
 * has to fit that signature. Life and coin changes go through one shared helper, which reads,
 * adds, writes and flushes.
 */
#include "shell/NativeInterface.h"

#include "engine/base/DebugLog.h"
#include "engine/base/MessageBox.h"
#include "engine/director/Director.h"
#include "engine/host/HostBridge.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <limits>

namespace {

// JNI notation: argument types stand in parentheses and the return type follows, with V for void.
constexpr const char* kNoArguments = "()V";
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";
// Counts already stored are found only under these exact spellings, so a changed key would leave
// them behind.
constexpr const char* kLifeKey = "TotaleLife";
constexpr const char* kCoinKey = "TotaleCoin";

engine::HostBridge& host() {
    return engine::HostBridge::current();
}

engine::KeyValueStore& store() {
    return engine::Director::getInstance()->getKeyValueStore();
}

// A negative amount takes away, and the sum is not clamped: a stored 2 with -5 becomes -3.
void addToStoredCount(const char* key, int amount) {
    store().setIntegerForKey(key, store().getIntegerForKey(key) + amount);
    store().flush();
}

// Cut toward zero; what 64 bits cannot hold is pinned to their range (and no number to 0).
std::int64_t wholeScore(float score) {
    // Just below 2^63, about 9.223e18, so a score that passes both limits fits the cast;
    // converting a float out of range would be undefined.
    constexpr float kLimit = 9.2e18f;
    // Has to be tested by itself: NaN fails both comparisons below and would reach the cast.
    if (std::isnan(score)) {
        return 0;
    }
    if (score >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (score <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // The cast drops the fraction: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<std::int64_t>(score);
}

} // namespace

std::string NativeInterface::getCashPath() {
    return host().callStaticStringMethod("getCashPath", "()Ljava/lang/String;");
}

void NativeInterface::unzipResources(const std::string& key) {
    host().callStaticVoidMethod("unzipResources", kTextArgument, key);
}

void NativeInterface::OpenURL(const std::string& link) {
    // Logged before the call, so the link shows in the log even if the host does nothing with it.
    engine::Director::getInstance()->getLog().logf("%s, str : %s", "OpenURL", link.c_str());
    host().callStaticVoidMethod("OpenURL", kTextArgument, link);
}

void NativeInterface::OpenShareActivityWithScore(float score) {
    // J is a 64-bit integer in the signature, which is why the float goes through wholeScore
    // first.
    host().callStaticVoidMethod("OpenShareActivityWithScore", "(J)V", wholeScore(score));
}

void NativeInterface::hideMoreButton() {
    host().callStaticVoidMethod("hideMoreButton", kNoArguments);
}

void NativeInterface::showMoreButton(int value) {
    // Widened to 64 bits for the bridge, while the signature still names a 32-bit int.
    host().callStaticVoidMethod("showMoreButton", "(I)V", std::int64_t{value});
}

void NativeInterface::SaveImageToGallery() {
    // The host's method has another name than this one; the string is what has to match the host.
    host().callStaticVoidMethod("saveImageToLibrary", kNoArguments);
}

void NativeInterface::ShowLoadingScreen(const std::string& text) {
    host().callStaticVoidMethod("ShowLoadingScreen", kTextArgument, text);
}

void NativeInterface::DismissLoadingScreen() {
    host().callStaticVoidMethod("DismissLoadingScreen", kNoArguments);
}

void NativeInterface::setMultiTouch(bool) {}

void NativeInterface::ScaleView() {}

bool NativeInterface::isInternetConnected() {
    return false;
}

int NativeInterface::GetLife() {
    return store().getIntegerForKey(kLifeKey);
}

void NativeInterface::AddLife(int amount) {
    addToStoredCount(kLifeKey, amount);
}

void NativeInterface::DeductLife(int amount) {
    // Subtracts by adding the negated amount, so callers pass a positive number.
    addToStoredCount(kLifeKey, -amount);
}

int NativeInterface::GetCoin() {
    return store().getIntegerForKey(kCoinKey);
}

void NativeInterface::AddCoin(int amount) {
    addToStoredCount(kCoinKey, amount);
}

void NativeInterface::DeductCoin(int amount) {
    addToStoredCount(kCoinKey, -amount);
}

void NativeInterface::LoginToGameCenter() {
    engine::PluginKit::current().gameServices().signIn(true);
}

void NativeInterface::OpenLeaderboard(const std::string&) {
    engine::PluginKit::current().gameServices().showLeaderboards();
}

void NativeInterface::SubmitHighScore(std::int32_t score, const std::string& leaderboard) {
    engine::PluginKit::current().gameServices().submitScore(leaderboard, std::int64_t{score});
}

void NativeInterface::GASetScreen(const std::string& name) {
    engine::PluginKit::current().analytics().setScreen(name, name);
}

void NativeInterface::SetupPluginKitAgain() {
    engine::PluginKit& kit = engine::PluginKit::current();
    kit.reviewPrompt().init("");
    kit.analytics().init();
    kit.analytics().setUserProperty("Lanternfield", "");
}

// gameStartEntry registers this with the host under the same name, so renaming it means checking
// that string too.
void nativeImageDownloaded(bool success) {
    engine::MessageBox& messages = engine::Director::getInstance()->getMessageBox();
    if (success) {
        messages.show("Image has been downloaded to Gallery...", "Image Downloaded...");
    } else {
        messages.show("There is some problem in downloading the Image. Please try after some time.",
                      "");
    }
}
