// The built game, run headless on a fresh installation, plays level 1 by the script a player's
// taps make and ends on the win screen with the result recorded and submitted.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "kb-rules-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The report the run prints; null when the run failed or printed something else. The
// arguments are test-made paths without quotes in them.
json runGame(const std::string& arguments) {
    const std::string command = "'" KB_KICKBOUNCE_PROGRAM "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return nullptr;
    }
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return nullptr;
    }
    return json::parse(out, nullptr, false);
}

TEST(LevelScript, LevelOneIsWonWithThreeStarsByAPlayersTaps) {
    ScratchDir scratch;
    const json report =
        runGame("--headless --level 1 --script '" KB_SCRIPTS_DIR "/level1_three_stars.txt' " +
                std::string("--data-dir '") + (scratch.path() / "D").string() + "'");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["layer"], "GameOver");
    EXPECT_EQ(report["WhichLevel"], 1);
    EXPECT_EQ(report["score1"], 3);
    const json& store = report["store"];
    EXPECT_EQ(store.value("LevelNo1", 0), 3);
    EXPECT_EQ(store.value("ThreeStarLevelNo1", false), true);
    EXPECT_EQ(store.value("UnlockLevel2", false), true);
    EXPECT_FALSE(store.contains("TowStarLevelNo1"));
    // Started straight in the level, so level 2 is the only level marked open.
    EXPECT_EQ(report["leaderboards"], json::parse(R"([{"leaderboard": "ldb1", "score": 3},
                                                      {"leaderboard": "ldb2", "score": 1}])"));
    EXPECT_EQ(report["errors"], json::array());
}

} // namespace
