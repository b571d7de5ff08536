#pragma once

#include "engine/services/PluginKit.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {
class DebugLog;
class MessageBox;
} // namespace engine

namespace platform {

struct ScoreSubmission {
    std::string leaderboard;
    std::int64_t score = 0;
    bool operator==(const ScoreSubmission&) const = default;
};

// The plug-in kit on the desktop, with no network behind it. Analytics go to an append-only
// "analytics.log" in the writable directory; sign-in always succeeds with a local profile; the
// two leaderboards keep every submitted score in the game's own database, so the best one
// survives restarts, and show the best of each in a message box; the review prompt is a message
// box saying what a phone would do. Every call is also kept in memory for the headless report.
class DesktopPluginKit final : public engine::PluginKit {
public:
    static constexpr const char* kAnalyticsLog = "analytics.log";
    // The review prompt: a phone would show its store's rating dialog here.
    static constexpr const char* kReviewPromptTitle = "Rate Kickbounce";
    static constexpr const char* kReviewPromptText =
        "On a phone, the store would now ask you to rate Kickbounce and write a review. The "
        "desktop game has no store behind it, so there is nothing to rate here.";

    // `database` is the key-value store's connection and must outlive the kit; with none, the
    // scores last for this run only.
    DesktopPluginKit(engine::DebugLog& log, engine::MessageBox& messages,
                     std::filesystem::path writableDirectory, sqlite3* database);
    DesktopPluginKit(const DesktopPluginKit&) = delete;
    DesktopPluginKit& operator=(const DesktopPluginKit&) = delete;

    engine::ReviewPrompt& reviewPrompt() override { return review_; }
    engine::Analytics& analytics() override { return analytics_; }
    engine::GameServices& gameServices() override { return services_; }

    // What the headless report shows.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& screenNames() const { return screenNames_; }
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    const std::vector<ScoreSubmission>& submissions() const { return submissions_; }
    std::optional<std::int64_t> bestScore(const std::string& leaderboard) const;
    bool isSignedIn() const { return signedIn_; }
    const std::string& playerName() const { return playerName_; }

    // "ldb1" and "ldb2", the names the game submits to, with what each one counts in the
    // player's words ("Total stars", "Levels unlocked").
    static const std::map<std::string, std::string>& leaderboards();

private:
    class Review final : public engine::ReviewPrompt {
    public:
        explicit Review(DesktopPluginKit& kit) : kit_(kit) {}
        void init(const std::string& configuration) override;
        void show(bool immediately) override;

    private:
        DesktopPluginKit& kit_;
    };

    class DesktopAnalytics final : public engine::Analytics {
    public:
        explicit DesktopAnalytics(DesktopPluginKit& kit) : kit_(kit) {}
        void init() override;
        void setUserProperty(const std::string& name, const std::string& value) override;
        void setScreen(const std::string& screenName, const std::string& screenClass) override;

    private:
        DesktopPluginKit& kit_;
    };

    class Services final : public engine::GameServices {
    public:
        explicit Services(DesktopPluginKit& kit) : kit_(kit) {}
        void init() override;
        void signIn(bool interactive) override;
        void submitScore(const std::string& leaderboard, std::int64_t score) override;
        void showLeaderboards() override;

    private:
        DesktopPluginKit& kit_;
    };

    void record(std::string call);
    void appendToAnalyticsLog(const std::string& line);
    bool createScoreTable();
    void storeScore(const ScoreSubmission& submission);

    engine::DebugLog& log_;
    engine::MessageBox& messages_;
    std::filesystem::path writableDirectory_;
    sqlite3* database_;
    bool analyticsLogFailed_ = false;

    std::vector<std::string> calls_;
    std::vector<std::string> screenNames_;
    std::map<std::string, std::string> userProperties_;
    std::vector<ScoreSubmission> submissions_;
    bool signedIn_ = false;
    std::string playerName_;

    Review review_{*this};
    DesktopAnalytics analytics_{*this};
    Services services_{*this};
};

} // namespace platform
