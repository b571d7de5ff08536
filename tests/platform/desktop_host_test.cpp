#include "platform/host/DesktopHost.h"

#include "engine/base/DebugLog.h"
#include "engine/base/RecordingMessageBox.h"

#include "zip_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

using platform::DesktopHost;
namespace fs = std::filesystem;

// Both writes the test archive and opens it. The wrong key used later is also 38 characters long,
// so its length alone cannot be what gets it refused.
const std::string kKey = "k3y0fthirtyeightlowercaselettersand123";

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // No value unsets the variable, while an empty string leaves it set but empty; the cache path
    // test needs both cases.
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() { log_.setEchoToStderr(false); }

    DesktopHost::Options options() {
        // The launcher records its arguments and reports success, so no browser opens. It captures
        // the fixture, so a host must not outlive the test.
        return {dir_.path() / "cache", dir_.path() / "Resources",
                [this](const std::vector<std::string>& arguments) {
                    launched_.push_back(arguments);
                    return true;
                }};
    }

    std::string callGetCashPath(DesktopHost& host) {
        return host.bridge().callStaticStringMethod("getCashPath", "()Ljava/lang/String;");
    }

    fixture::TempDir dir_;
    engine::DebugLog log_;
    engine::RecordingMessageBox messages_;
    std::vector<std::vector<std::string>> launched_;
};

TEST_F(DesktopHostTest, UnzipResourcesUnpacksIntoTheCacheAndCallsTheGameBack) {
    fs::create_directories(dir_.path() / "Resources");
    ASSERT_TRUE(fixture::writeArchive(dir_.path() / "Resources" / DesktopHost::kArchiveName,
                                      {{"btn.mp3", "button"}}, kKey));
    DesktopHost host(log_, messages_, options());
    std::vector<bool> reports;
    host.bridge().setNativeCallback("nativeUnzipCallBack",
                                    [&](bool success) { reports.push_back(success); });

    host.bridge().callStaticVoidMethod("unzipResources", "(Ljava/lang/String;)V", kKey);
    host.waitForPendingWork();
    EXPECT_FALSE(host.hasPendingWork());
    EXPECT_EQ(fixture::readFile(dir_.path() / "cache" / "btn.mp3"), "button");

    // Removes the file from the first run, which would otherwise still be there and fail the last
    // check.
    fs::remove_all(dir_.path() / "cache");
    host.bridge().callStaticVoidMethod("unzipResources", "(Ljava/lang/String;)V",
                                       std::string("wrongwrongwrongwrongwrongwrongwrong000"));
    host.waitForPendingWork();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fs::exists(dir_.path() / "cache" / "btn.mp3"));
}

// The game's own message after a failed unpack only asks for a restart; the host says why
// first, in words that fit what happened.
TEST_F(DesktopHostTest, AFailedUnpackTellsThePlayerWhy) {
    fs::create_directories(dir_.path() / "Resources");
    const fs::path archive = dir_.path() / "Resources" / DesktopHost::kArchiveName;
    ASSERT_TRUE(fixture::writeArchive(archive, {{"btn.mp3", "button"}}, kKey));
    DesktopHost host(log_, messages_, options());
    std::vector<bool> reports;
    // How many messages the player had seen when the game heard the outcome: the reason is
    // shown first.
    std::vector<std::size_t> shownBeforeReport;
    host.bridge().setNativeCallback("nativeUnzipCallBack", [&](bool success) {
        reports.push_back(success);
        shownBeforeReport.push_back(messages_.shown().size());
    });
    const auto unzip = [&](const std::string& key) {
        host.bridge().callStaticVoidMethod("unzipResources", "(Ljava/lang/String;)V", key);
        host.waitForPendingWork();
    };

    unzip("wrongwrongwrongwrongwrongwrongwrong000");
    fs::remove(archive);
    unzip(kKey);
    const std::string title = DesktopHost::kUnpackFailureTitle;
    EXPECT_EQ(
        messages_.shown(),
        (std::vector<engine::ShownMessage>{
            {"The game's files could not be unpacked: the key does not open the archive", title},
            {"The game's files could not be unpacked: cannot read the archive " + archive.string() +
                 ": No such file or directory",
             title}}));
    EXPECT_EQ(host.lastUnpackFailure(),
              "cannot read the archive " + archive.string() + ": No such file or directory");
    for (const engine::ShownMessage& shown : messages_.shown()) {
        EXPECT_EQ(shown.message.find("download"), std::string::npos) << shown.message;
    }

    ASSERT_TRUE(fixture::writeArchive(archive, {{"btn.mp3", "button"}}, kKey));
    unzip(kKey);
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shownBeforeReport, (std::vector<std::size_t>{1, 2, 2}));
    EXPECT_EQ(messages_.shown().size(), 2u);
    EXPECT_EQ(host.lastUnpackFailure(), "");
}

TEST_F(DesktopHostTest, OpenUrlStartsTheOpenerOnlyForWebLinks) {
    DesktopHost host(log_, messages_, options());
    const auto open = [&](const std::string& link) {
        launched_.clear();
        host.bridge().callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V", link);
        return !launched_.empty();
    };
    for (const char* link : {"https://example.com/more-games", "http://example.com",
                             "HTTPS://Example.com/a?b=c&d=$(reboot)"}) {
        EXPECT_TRUE(open(link)) << link;
        EXPECT_EQ(launched_.front(), (std::vector<std::string>{"xdg-open", link}));
    }
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "", "https://",
          "https://a b", "https://a\nb", "--help", " https://example.com", "mailto:a@b.c"}) {
        log_.clear();
        EXPECT_FALSE(open(link)) << link;
        EXPECT_EQ(log_.lines(),
                  std::vector<std::string>{
                      "warning: OpenURL refused: only http and https links are opened"})
            << link;
    }
}

TEST_F(DesktopHostTest, AHeadlessHostRecordsWhatItIsAskedToOpenAndShareAndStartsNothing) {
    auto headless = options();
    headless.opensLinks = false;
    DesktopHost host(log_, messages_, headless);
    host.bridge().callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V",
                                       std::string("https://example.com/more-games"));
    host.bridge().callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V",
                                       std::string("file:///etc/passwd"));
    host.bridge().callStaticVoidMethod("OpenShareActivityWithScore", "(J)V", std::int64_t{3});
    EXPECT_TRUE(launched_.empty());
    EXPECT_EQ(host.requestedLinks(),
              (std::vector<std::string>{"https://example.com/more-games", "file:///etc/passwd"}));
    EXPECT_EQ(host.sharedTexts(), std::vector<std::string>{DesktopHost::shareText(3)});
}

TEST_F(DesktopHostTest, TheRealOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    const fs::path bin = dir_.path() / "bin";
    const fs::path seen = dir_.path() / "seen.txt";
    fs::create_directories(bin);
    // The script prints the argument count and then each argument, with a bar after each. It
    // writes to a temporary name and moves the file into place, so the waiting loop cannot see it
    // half written.
    fixture::writeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.tmp\" && "
                                         "mv \"$0.tmp\" " +
                                             seen.string() + "\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The test's directory comes first, so its xdg-open is found before an installed one; the
    // other two let the script find mv.
    const ScopedEnv path("PATH", bin.string() + ":/usr/bin:/bin");
    auto realOpener = options();
    realOpener.launcher = nullptr;
    DesktopHost host(log_, messages_, realOpener);

    const fs::path pwned = dir_.path() / "pwned";
    const std::string link = "https://example.com/?q=$(touch${IFS}" + pwned.string() + ");x=`id`";
    host.bridge().callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V", link);
    // Waits up to 500 * 10 ms = 5 seconds, as the script may still be running when the call
    // returns.
    for (int i = 0; i < 500 && !fs::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(fixture::readFile(seen), "1|" + link + "|");
    // This file would appear only if a shell had expanded the link.
    EXPECT_FALSE(fs::exists(pwned));
}

TEST_F(DesktopHostTest, ShareShowsTheScoreInAMessageBox) {
    DesktopHost host(log_, messages_, options());
    host.bridge().callStaticVoidMethod("OpenShareActivityWithScore", "(J)V", std::int64_t{3});
    const std::string text = "I scored 3 in Kickbounce! Can you beat it?";
    EXPECT_EQ(messages_.shown(), (std::vector<engine::ShownMessage>{{text, "Share"}}));
    EXPECT_EQ(log_.lines(), std::vector<std::string>{"share: " + text});

    log_.clear();
    host.bridge().callStaticVoidMethod("hideMoreButton", "()V");
    EXPECT_TRUE(log_.lines().empty()) << "hideMoreButton is a method the desktop host has";
}

TEST_F(DesktopHostTest, CachePathFollowsTheUsersCacheDirectoryUnlessOverridden) {
    const ScopedEnv home("HOME", "/home/player");
    {
        const ScopedEnv cacheHome("XDG_CACHE_HOME", "/var/cache/player");
        DesktopHost host(log_, messages_, {});
        EXPECT_EQ(callGetCashPath(host), "/var/cache/player/kickbounce");
    }
    const fs::path file = dir_.path() / "a-file";
    fixture::writeFile(file, "not a directory");
    for (const std::optional<std::string>& unusable : {std::optional<std::string>{},
                                                       {""},
                                                       {"rel"},
                                                       {file.string()},
                                                       {(file / "below").string()}}) {
        SCOPED_TRACE(unusable.value_or("unset"));
        const ScopedEnv cacheHome("XDG_CACHE_HOME", unusable);
        DesktopHost host(log_, messages_, {});
        EXPECT_EQ(callGetCashPath(host), "/home/player/.cache/kickbounce");
    }
    DesktopHost host(log_, messages_, options());
    EXPECT_EQ(callGetCashPath(host), (dir_.path() / "cache").string());
    host.setCacheDirectory("/somewhere/else");
    EXPECT_EQ(callGetCashPath(host), "/somewhere/else");
}

} // namespace
