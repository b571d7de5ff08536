/*
 * Checks the static shell calls from both ends: what arrives at the host bridge, the service kit,
 * the store, the log and the message box. A host and a kit are installed around each test, and
 * each notes its calls as text lines in order, which the tests compare as whole lists. The host
 * starts without methods, so a test chooses between a full host and one that lacks them.
 */
#include "shell/NativeInterface.h"

#include "engine/host/HostBridge.h"
#include "engine/services/PluginKit.h"
#include "engine/storage/KeyValueStore.h"
#include "shell_fixture.h"
#include "shell_host_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Records every host call it receives, and offers only what it is told to.
class RecordingHost {
public:
    RecordingHost() { engine::HostBridge::setCurrent(&bridge_); }
    ~RecordingHost() { engine::HostBridge::setCurrent(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Until this is called the bridge knows no method. The callbacks capture this object, so it
    // has to stay in place as long as the bridge is in use.
    void offerEverything() {
        // Answers without adding to the list, which is why getCashPath is absent from the expected
        // calls.
        bridge_.addStringMethod("getCashPath", "()Ljava/lang/String;", [] { return "/c/kb"; });
        for (const char* name : {"unzipResources", "OpenURL", "ShowLoadingScreen"}) {
            bridge_.addTextMethod(name, "(Ljava/lang/String;)V",
                                  [this, name](const std::string& t) {
                                      calls.push_back(std::string(name) + " " + t);
                                  });
        }
        bridge_.addIntegerMethod("OpenShareActivityWithScore", "(J)V", [this](std::int64_t s) {
            calls.push_back("share " + std::to_string(s));
        });
        bridge_.addIntegerMethod("showMoreButton", "(I)V", [this](std::int64_t v) {
            calls.push_back("showMoreButton " + std::to_string(v));
        });
        for (const char* name : {"hideMoreButton", "saveImageToLibrary", "DismissLoadingScreen"}) {
            bridge_.addVoidMethod(name, "()V", [this, name] { calls.push_back(name); });
        }
    }

    std::vector<std::string> calls;

private:
    engine::HostBridge bridge_;
};

class NativeInterfaceTest : public shelltest::StageTest {
protected:
    // Being members of the fixture, host and kit are installed before SetUp() runs and removed
    // only after TearDown(), so they cover the whole test.
    RecordingHost host;
    shelltest::TestKit kit;
};

TEST_F(NativeInterfaceTest, HostCallsPassTheirArgumentsByNameAndSignature) {
    host.offerEverything();
    EXPECT_EQ(NativeInterface::getCashPath(), "/c/kb");
    NativeInterface::unzipResources("key");
    NativeInterface::OpenURL("https://example.com/more");
    NativeInterface::hideMoreButton();
    NativeInterface::showMoreButton(2);
    NativeInterface::SaveImageToGallery();
    NativeInterface::ShowLoadingScreen("wait");
    NativeInterface::DismissLoadingScreen();
    // ElementsAre compares the count and order too, so an extra or doubled host call fails as
    // well.
    EXPECT_THAT(host.calls, ElementsAre("unzipResources key", "OpenURL https://example.com/more",
                                        "hideMoreButton", "showMoreButton 2", "saveImageToLibrary",
                                        "ShowLoadingScreen wait", "DismissLoadingScreen"));

    const auto lines = director().getLog().lines();
    EXPECT_THAT(lines, ::testing::Contains("OpenURL, str : https://example.com/more"));
}

TEST_F(NativeInterfaceTest, HostWithoutTheMethodsMakesEveryCallDoNothing) {
    // The host is installed but has no methods: a call that should return text gives an empty
    // string, and the others simply return.
    EXPECT_EQ(NativeInterface::getCashPath(), "");
    NativeInterface::unzipResources("key");
    NativeInterface::OpenShareActivityWithScore(3.0f);
    NativeInterface::hideMoreButton();
    EXPECT_TRUE(host.calls.empty());
}

// The share sheet takes whole numbers: the float is cut toward zero.
TEST_F(NativeInterfaceTest, ShareScorePassesThroughAFloat) {
    host.offerEverything();
    // 2.9 becomes 2 and -1.5 becomes -1. NaN and infinity need a rule of their own, as a plain C++
    // cast of them to an integer is undefined: NaN gives 0 and infinity the largest 64-bit value,
    // as a cast to long does in Java.
    const struct {
        float score;
        const char* shared;
    } cases[] = {
        {0.0f, "share 0"},
        {1.0f, "share 1"},
        {2.0f, "share 2"},
        {3.0f, "share 3"},
        {2.9f, "share 2"},
        {-1.5f, "share -1"},
        {std::nanf(""), "share 0"},
        {std::numeric_limits<float>::infinity(), "share 9223372036854775807"},
    };
    for (const auto& c : cases) {
        // All rows share one host, so the list is emptied before each to leave exactly one call to
        // compare.
        host.calls.clear();
        NativeInterface::OpenShareActivityWithScore(c.score);
        EXPECT_THAT(host.calls, ElementsAre(c.shared)) << c.score;
    }
}

TEST_F(NativeInterfaceTest, KitCallsPassWhatTheGameGives) {
    NativeInterface::LoginToGameCenter();
    NativeInterface::OpenLeaderboard("ldb1");
    // The board name has no effect on opening: both calls leave the same plain entry. For
    // submitting, the name is passed on.
    NativeInterface::OpenLeaderboard("anything");
    NativeInterface::SubmitHighScore(0, "ldb1");
    NativeInterface::SubmitHighScore(-7, "ldb2");
    // The smallest 32-bit score must come through the wider 64-bit parameter with sign and value
    // unchanged.
    NativeInterface::SubmitHighScore(std::numeric_limits<std::int32_t>::min(), "ldb2");
    NativeInterface::GASetScreen("Kickbounce : MainScreen");
    // Sets up the review prompt first and then analytics with one user property. Game services are
    // not started again, so the list has no entry for them.
    NativeInterface::SetupPluginKitAgain();
    EXPECT_THAT(kit.calls,
                ElementsAre("sign in true", "leaderboards", "leaderboards", "submit ldb1 0",
                            "submit ldb2 -7", "submit ldb2 -2147483648",
                            "screen Kickbounce : MainScreen / Kickbounce : MainScreen",
                            "review init ''", "analytics init", "property Lanternfield=''"));
}

TEST_F(NativeInterfaceTest, LivesAndCoinsAreKeptInTheStore) {
    EXPECT_EQ(NativeInterface::GetLife(), 0);
    NativeInterface::AddLife(5);
    NativeInterface::DeductLife(2);
    // 0 + 5 - 2 = 3, read once through the interface and once from the store under its key. The
    // odd spelling of the key matters, since saved values are found by it.
    EXPECT_EQ(NativeInterface::GetLife(), 3);
    EXPECT_EQ(director().getKeyValueStore().getIntegerForKey("TotaleLife"), 3);

    // Deducting first takes the balance to 0 - 4 = -4, and adding 10 then gives 6. A floor at zero
    // would give 10 instead.
    NativeInterface::DeductCoin(4);
    NativeInterface::AddCoin(10);
    EXPECT_EQ(NativeInterface::GetCoin(), 6);
    EXPECT_EQ(director().getKeyValueStore().getIntegerForKey("TotaleCoin"), 6);
    // This key differs by its last letter only and must stay unwritten.
    EXPECT_EQ(director().getKeyValueStore().getIntegerForKey("TotaleCoins"), 0);
}

TEST_F(NativeInterfaceTest, OperationsWithoutAHostSideAnswerPlainly) {
    EXPECT_FALSE(NativeInterface::isInternetConnected());
    NativeInterface::setMultiTouch(true);
    NativeInterface::ScaleView();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(kit.calls.empty());
}

TEST_F(NativeInterfaceTest, ImageSavedAnswerShowsTheOutcome) {
    // Called directly here, in the direction from host to game. Both outcomes are sent in one
    // test, so the list also shows that each gives exactly one message, in order.
    nativeImageDownloaded(true);
    nativeImageDownloaded(false);
    EXPECT_THAT(messages().shown(),
                ElementsAre(engine::ShownMessage{"Image has been downloaded to Gallery...",
                                                 "Image Downloaded..."},
                            engine::ShownMessage{"There is some problem in downloading the "
                                                 "Image. Please try after some time.",
                                                 ""}));
}

} // namespace
