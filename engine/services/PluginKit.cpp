/*
 * Holds the process-wide pointer to the installed kit and falls back to a silent one when it is
 * null. A single object plays the silent kit and all three of its services, so callers need no
 * null check.
 */
#include "engine/services/PluginKit.h"

#include <atomic>

namespace engine {

namespace {

class SilentKit final : public PluginKit, ReviewPrompt, Analytics, GameServices {
public:
    ReviewPrompt& reviewPrompt() override { return *this; }
    Analytics& analytics() override { return *this; }
    GameServices& gameServices() override { return *this; }

private:
    void init(const std::string&) override {}
    void show(bool) override {}
    // This one override serves both Analytics and GameServices, whose init signatures match.
    void init() override {}
    void setUserProperty(const std::string&, const std::string&) override {}
    void setScreen(const std::string&, const std::string&) override {}
    void signIn(bool) override {}
    void submitScore(const std::string&, std::int64_t) override {}
    void showLeaderboards() override {}
};

std::atomic<PluginKit*> installedKit{nullptr};

} // namespace

PluginKit& PluginKit::current() {
    static SilentKit silentKit;
    // Acquire pairs with the release in setCurrent, so a reader that sees the pointer also sees
    // the kit's prior construction.
    PluginKit* kit = installedKit.load(std::memory_order_acquire);
    return kit != nullptr ? *kit : silentKit;
}

void PluginKit::setCurrent(PluginKit* kit) {
    installedKit.store(kit, std::memory_order_release);
}

} // namespace engine
