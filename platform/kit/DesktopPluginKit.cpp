#include "platform/kit/DesktopPluginKit.h"

#include "engine/base/DebugLog.h"
#include "engine/base/MessageBox.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

namespace platform {

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Gives back an empty pointer when the SQL does not compile, so callers can test it in the same
// condition as their binds. The statement is finalized when the caller's variable goes out of
// scope.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // The literal Z is true because gmtime_r fills the parts in UTC. With a four-digit year the
    // text takes 20 characters, well within the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// One event per line, fields split by tabs, whatever the game hands over.
std::string oneLine(std::string text) {
    // Control characters become spaces, so "a\tb" is written as "a b". The cast keeps the bytes of
    // non-ASCII text, which are negative where char is signed, from being taken for control
    // characters.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// Tries the USER variable, then the account database, then a fixed name. An empty USER counts as
// unset.
std::string localPlayerName() {
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        return user;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_name) {
        return entry->pw_name;
    }
    return "Player";
}

} // namespace

DesktopPluginKit::DesktopPluginKit(engine::DebugLog& log, engine::MessageBox& messages,
                                   std::filesystem::path writableDirectory, sqlite3* database)
    : log_(log), messages_(messages), writableDirectory_(std::move(writableDirectory)),
      database_(database) {}

const std::map<std::string, std::string>& DesktopPluginKit::leaderboards() {
    static const std::map<std::string, std::string> boards = {{"ldb1", "Total stars"},
                                                              {"ldb2", "Levels unlocked"}};
    return boards;
}

void DesktopPluginKit::record(std::string call) {
    calls_.push_back(std::move(call));
}

void DesktopPluginKit::appendToAnalyticsLog(const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(writableDirectory_, ec);
    std::ofstream out(writableDirectory_ / kAnalyticsLog, std::ios::app);
    out << utcNow() << '\t' << line << '\n';
    out.flush();
    // Said once: a read-only disk would otherwise repeat it on every screen.
    if (!out && !analyticsLogFailed_) {
        analyticsLogFailed_ = true;
        log_.warn("analytics log cannot be written in " + writableDirectory_.string());
    }
}

// An existing table is left alone, so rows from earlier runs still count towards the best score.
bool DesktopPluginKit::createScoreTable() {
    return sqlite3_exec(database_,
                        "CREATE TABLE IF NOT EXISTS leaderboard_scores("
                        "board TEXT NOT NULL, score INTEGER NOT NULL, submitted_at TEXT NOT NULL)",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

void DesktopPluginKit::storeScore(const ScoreSubmission& submission) {
    // The table is made with the first score it keeps, so a first launch commits nothing for it.
    if (database_ != nullptr && !createScoreTable()) {
        log_.warn(std::string("leaderboards kept for this run only: ") + sqlite3_errmsg(database_));
        database_ = nullptr;
    }
    if (database_ == nullptr) {
        return;
    }
    const Statement insert = prepare(
        database_, "INSERT INTO leaderboard_scores(board, score, submitted_at) VALUES(?1, ?2, ?3)");
    const std::string now = utcNow();
    if (!insert ||
        sqlite3_bind_text(insert.get(), 1, submission.leaderboard.c_str(), -1, SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_int64(insert.get(), 2, submission.score) != SQLITE_OK ||
        sqlite3_bind_text(insert.get(), 3, now.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_step(insert.get()) != SQLITE_DONE) {
        log_.warn("score for " + submission.leaderboard +
                  " not stored: " + sqlite3_errmsg(database_));
    }
}

std::optional<std::int64_t> DesktopPluginKit::bestScore(const std::string& leaderboard) const {
    if (database_ == nullptr) {
        std::optional<std::int64_t> best;
        for (const auto& submission : submissions_) {
            if (submission.leaderboard == leaderboard) {
                // The first match is compared with itself instead of with zero, so a lone score of
                // -5 gives -5, and a later 12 raises it to 12.
                best = std::max(best.value_or(submission.score), submission.score);
            }
        }
        return best;
    }
    const Statement select =
        prepare(database_, "SELECT MAX(score) FROM leaderboard_scores WHERE board = ?1");
    // MAX over no rows still returns one row, holding NULL. Without the type test, a board that
    // has no scores would report 0 instead of no value.
    if (!select ||
        sqlite3_bind_text(select.get(), 1, leaderboard.c_str(), -1, SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(select.get()) != SQLITE_ROW ||
        sqlite3_column_type(select.get(), 0) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int64(select.get(), 0);
}

void DesktopPluginKit::Review::init(const std::string& configuration) {
    kit_.record("reviewPrompt.init \"" + configuration + "\"");
}

void DesktopPluginKit::Review::show(bool immediately) {
    kit_.record(std::string("reviewPrompt.show ") + (immediately ? "true" : "false"));
    kit_.messages_.show(kReviewPromptText, kReviewPromptTitle);
}

void DesktopPluginKit::DesktopAnalytics::init() {
    kit_.record("analytics.init");
    kit_.appendToAnalyticsLog("init");
}

void DesktopPluginKit::DesktopAnalytics::setUserProperty(const std::string& name,
                                                         const std::string& value) {
    // The call list and the property map take the text as given; only the log line is cleaned. A
    // repeated name replaces the value in the map but adds another line to the log.
    kit_.record("analytics.setUserProperty " + name + "=" + value);
    kit_.userProperties_[name] = value;
    kit_.appendToAnalyticsLog("user-property\t" + oneLine(name) + '\t' + oneLine(value));
}

void DesktopPluginKit::DesktopAnalytics::setScreen(const std::string& screenName,
                                                   const std::string& screenClass) {
    kit_.record("analytics.setScreen " + screenName + " | " + screenClass);
    kit_.screenNames_.push_back(screenName);
    kit_.appendToAnalyticsLog("screen\t" + oneLine(screenName) + '\t' + oneLine(screenClass));
}

void DesktopPluginKit::Services::init() {
    kit_.record("gameServices.init");
}

// The interactive flag is recorded but changes nothing else. Signing in again simply looks the
// name up once more.
void DesktopPluginKit::Services::signIn(bool interactive) {
    kit_.record(std::string("gameServices.signIn ") + (interactive ? "true" : "false"));
    kit_.signedIn_ = true;
    kit_.playerName_ = localPlayerName();
}

void DesktopPluginKit::Services::submitScore(const std::string& leaderboard, std::int64_t score) {
    kit_.record("gameServices.submitScore " + leaderboard + " " + std::to_string(score));
    if (!leaderboards().contains(leaderboard)) {
        kit_.log_.warn("score for unknown leaderboard " + leaderboard + " dropped");
        return;
    }
    const ScoreSubmission submission{leaderboard, score};
    kit_.submissions_.push_back(submission);
    kit_.storeScore(submission);
}

void DesktopPluginKit::Services::showLeaderboards() {
    kit_.record("gameServices.showLeaderboards");
    std::string text;
    for (const auto& [board, counts] : leaderboards()) {
        const auto best = kit_.bestScore(board);
        text += (text.empty() ? "" : "\n") + counts + ": " +
                (best ? std::to_string(*best) : std::string("no score yet"));
    }
    kit_.messages_.show(text, "Leaderboards");
}

} // namespace platform
