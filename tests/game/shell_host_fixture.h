/*
 * Stands in for the two outside partners of the shell code, the host application and the service
 * kit. Both classes make themselves current in their constructor and clear that in their
 * destructor, so one object's lifetime marks the span in which calls reach it. Only one of each
 * kind should live at a time, since the end of any of them leaves none installed.
 */
#pragma once

#include "engine/host/HostBridge.h"
#include "engine/services/PluginKit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shelltest {

// A host installed for one test. It offers only the methods a test adds, and notes calls.
class TestHost {
public:
    TestHost() { engine::HostBridge::setCurrent(&bridge); }
    ~TestHost() { engine::HostBridge::setCurrent(nullptr); }
    // The bridge is registered by address, and a copy's destructor would uninstall the host while
    // the first object is still in use. Deleting the copies also rules out moves.
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    void offerCachePath(const std::string& path) {
        // Methods are registered by name and JNI signature; this one takes nothing and returns a
        // string. The path is captured by value, so the caller's string may go away.
        bridge.addStringMethod("getCashPath", "()Ljava/lang/String;", [path] { return path; });
    }
    // `answer` runs where the host would start its unpack.
    void offerUnzip(std::function<void(const std::string&)> answer) {
        // The signature takes one string and returns nothing. Whatever the answer captures by
        // reference must outlive this host.
        bridge.addTextMethod("unzipResources", "(Ljava/lang/String;)V", std::move(answer));
    }

    engine::HostBridge bridge;
};

// A kit installed for one test that notes every call, in order, in one list.
class TestKit final : public engine::PluginKit {
public:
    TestKit() { engine::PluginKit::setCurrent(this); }
    ~TestKit() override { engine::PluginKit::setCurrent(nullptr); }
    TestKit(const TestKit&) = delete;
    TestKit& operator=(const TestKit&) = delete;

    engine::ReviewPrompt& reviewPrompt() override { return review_; }
    engine::Analytics& analytics() override { return analytics_; }
    engine::GameServices& gameServices() override { return services_; }

    // Declared ahead of the three recorders, which hold references to it, so it is built before
    // them and destroyed after them. Sharing one list is what keeps the order across services.
    std::vector<std::string> calls;

private:
    static std::string flag(bool value) { return value ? "true" : "false"; }

    struct Review final : engine::ReviewPrompt {
        explicit Review(std::vector<std::string>& log) : calls(log) {}
        void init(const std::string& configuration) override {
            // The quotes keep an empty text visible in the noted line.
            calls.push_back("review init '" + configuration + "'");
        }
        void show(bool immediately) override {
            calls.push_back("review show " + flag(immediately));
        }
        std::vector<std::string>& calls;
    };
    struct Analytics final : engine::Analytics {
        explicit Analytics(std::vector<std::string>& log) : calls(log) {}
        void init() override { calls.push_back("analytics init"); }
        void setUserProperty(const std::string& name, const std::string& value) override {
            calls.push_back("property " + name + "='" + value + "'");
        }
        void setScreen(const std::string& name, const std::string& screenClass) override {
            calls.push_back("screen " + name + " / " + screenClass);
        }
        std::vector<std::string>& calls;
    };
    struct Services final : engine::GameServices {
        explicit Services(std::vector<std::string>& log) : calls(log) {}
        void init() override { calls.push_back("services init"); }
        void signIn(bool interactive) override { calls.push_back("sign in " + flag(interactive)); }
        void submitScore(const std::string& board, std::int64_t score) override {
            calls.push_back("submit " + board + " " + std::to_string(score));
        }
        void showLeaderboards() override { calls.push_back("leaderboards"); }
        std::vector<std::string>& calls;
    };

    Review review_{calls};
    Analytics analytics_{calls};
    Services services_{calls};
};

} // namespace shelltest
