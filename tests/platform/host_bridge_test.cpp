/*
 * Checks the bridge through which the game calls methods of its host by name and Java-style
 * signature, and through which the host calls back. Methods are registered by argument form (none,
 * text, integer) or as returning a string, and a call reaches one only if name, signature and form
 * all agree. Callbacks run directly on the calling thread. The current host is a process-wide
 * pointer, so a test that sets it must also reset it.
 */
#include "engine/host/HostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HostBridge;

TEST(HostBridge, MissingMethodDoesNothingAndStringCallYieldsEmpty) {
    HostBridge host;
    std::vector<std::string> log;
    host.setLogSink([&](const std::string& line) { log.push_back(line); });

    // All four calls miss, one for each form, and each adds a log line. A missing string method
    // gives an empty string instead of failing.
    EXPECT_EQ(host.callStaticStringMethod("getCashPath", "()Ljava/lang/String;"), "");
    host.callStaticVoidMethod("hideMoreButton", "()V");
    host.callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V", std::string("https://a.b"));
    host.callStaticVoidMethod("OpenShareActivityWithScore", "(J)V", std::int64_t{3});

    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "host method not found: getCashPath ()Ljava/lang/String;");
}

TEST(HostBridge, MethodIsFoundByNameAndSignatureTogether) {
    HostBridge host;
    std::vector<std::string> calls;
    host.addStringMethod("getCashPath", "()Ljava/lang/String;", [] { return "/cache/kb"; });
    host.addTextMethod("OpenURL", "(Ljava/lang/String;)V",
                       [&](const std::string& link) { calls.push_back("url " + link); });
    host.addIntegerMethod("OpenShareActivityWithScore", "(J)V",
                          [&](std::int64_t score) { calls.push_back(std::to_string(score)); });
    // The lambdas append to calls by reference, so the list also proves the order in which the
    // methods ran.
    host.addVoidMethod("hideMoreButton", "()V", [&] { calls.push_back("hide"); });

    EXPECT_EQ(host.callStaticStringMethod("getCashPath", "()Ljava/lang/String;"), "/cache/kb");
    host.callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V", std::string("https://x.y"));
    host.callStaticVoidMethod("OpenShareActivityWithScore", "(J)V", std::int64_t{-2});
    host.callStaticVoidMethod("hideMoreButton", "()V");
    EXPECT_EQ(calls, (std::vector<std::string>{"url https://x.y", "-2", "hide"}));

    // Same name, another signature or another argument form: not the host's method.
    calls.clear();
    // The three misses differ: a wrong signature, an integer where text was registered, and a
    // wrong signature together with an unexpected argument.
    EXPECT_EQ(host.callStaticStringMethod("getCashPath", "()V"), "");
    host.callStaticVoidMethod("OpenURL", "(Ljava/lang/String;)V", std::int64_t{1});
    host.callStaticVoidMethod("hideMoreButton", "(I)V", std::int64_t{1});
    EXPECT_TRUE(calls.empty());
}

TEST(HostBridge, NativeCallbackRunsOnTheHostsThread) {
    HostBridge host;
    // With nothing registered under the name, the call reports false.
    EXPECT_FALSE(host.callNativeCallback("nativeUnzipCallBack", true));

    std::thread::id calledOn;
    bool outcome = false;
    host.setNativeCallback("nativeUnzipCallBack", [&](bool success) {
        calledOn = std::this_thread::get_id();
        outcome = success;
    });
    std::thread worker([&] { EXPECT_TRUE(host.callNativeCallback("nativeUnzipCallBack", true)); });
    // The id is taken before join(), because a joined thread's get_id() no longer names it. The
    // join also makes calledOn and outcome, written by the worker, readable here without a lock.
    const auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(calledOn, workerId);
    EXPECT_TRUE(outcome);
}

TEST(HostBridge, CurrentIsAnEmptyHostUntilOneIsInstalled) {
    EXPECT_EQ(HostBridge::current().callStaticStringMethod("getCashPath", "()Ljava/lang/String;"),
              "");
    HostBridge host;
    host.addStringMethod("getCashPath", "()Ljava/lang/String;", [] { return "/c"; });
    HostBridge::setCurrent(&host);
    EXPECT_EQ(&HostBridge::current(), &host);
    // The bridge keeps the address of this local host, as the comparison above shows, so it must
    // be cleared before host goes out of scope.
    HostBridge::setCurrent(nullptr);
    EXPECT_NE(&HostBridge::current(), &host);
}

} // namespace
