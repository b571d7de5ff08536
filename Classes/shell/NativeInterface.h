#pragma once

#include <cstdint>
#include <string>

// The game's way to the host app and the plug-in kit. Host methods are called by name and
// signature, so a host that lacks one makes the call do nothing (and getCashPath yield "");
// nothing here reports a failure. Engine thread only.
class NativeInterface {
public:
    NativeInterface() = delete;

    // Host app.
    static std::string getCashPath();
    // The host unpacks on a thread of its own and answers through nativeUnzipCallBack.
    static void unzipResources(const std::string& key);
    static void OpenURL(const std::string& link);
    // The host takes whole numbers: the score is cut toward zero.
    static void OpenShareActivityWithScore(float score);
    static void hideMoreButton();
    static void showMoreButton(int value);
    // The host answers through nativeImageDownloaded.
    static void SaveImageToGallery();
    static void ShowLoadingScreen(const std::string& text);
    static void DismissLoadingScreen();
    static void setMultiTouch(bool enabled);
    static void ScaleView();
    static bool isInternetConnected();

    // Lives and coins kept in the key-value store.
    static int GetLife();
    static void AddLife(int amount);
    static void DeductLife(int amount);
    static int GetCoin();
    static void AddCoin(int amount);
    static void DeductCoin(int amount);

    // Plug-in kit.
    static void LoginToGameCenter();
    // Every name shows the same view of all leaderboards.
    static void OpenLeaderboard(const std::string& name);
    static void SubmitHighScore(std::int32_t score, const std::string& leaderboard);
    static void GASetScreen(const std::string& name);
    // The kit's set-up as another of the maker's games does it.
    static void SetupPluginKitAgain();
    // The game has no achievements and no review text of its own: these do nothing.
    static void OpenAchievements() {}
    static void UnlockAchievement(const std::string&) {}
    static void IncrementAchievement(const std::string&, int) {}
    static void setReviewMassage() {}
};

// The host's answer to a save of an image that it started on its own. It may come from a
// thread of the host's: it only shows a message box.
void nativeImageDownloaded(bool success);
