// The built game, run headless from start-up on a fresh installation, driven by the scripts in
// tests/scripts through the title screen, the hint overlay and the level selection.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class MenuScript : public ::testing::Test {
protected:
    fs::path data() const { return scratch_.path() / "D"; }

    // The report of a headless run of `script` on this test's installation; null when the run
    // failed or printed something else. Paths are test-made, without quotes in them.
    json run(const std::string& script, const std::string& extra = "") const {
        return runIn(data(), script, extra);
    }
    static json runIn(const fs::path& dataDir, const std::string& script,
                      const std::string& extra = "") {
        return gamerun::runGame("--headless --script '" + std::string(KB_SCRIPTS_DIR) + "/" +
                                script + "' --data-dir '" + dataDir.string() + "' " + extra);
    }

    // Progress as a win of level 1 with three stars leaves it.
    void storeWinOfLevelOne() const {
        fs::create_directories(data() / "data");
        engine::DebugLog log;
        log.setEchoToStderr(false);
        engine::KeyValueStore store(data() / "data" / "UserStore.sqlite", log);
        store.setBoolForKey("Firsttimehelp", true);
        store.setBoolForKey("UnlockLevel1", true);
        store.setBoolForKey("ThreeStarLevelNo1", true);
        store.setIntegerForKey("LevelNo1", 3);
        store.setBoolForKey("UnlockLevel2", true);
    }

    // The frame of the first effect `file`, or -1.
    static long firstFrameOf(const json& audio, const std::string& file) {
        for (const json& event : audio) {
            if (event["event"] == "playEffect" && event["file"] == file) {
                return event["frame"].get<long>();
            }
        }
        return -1;
    }
    static long count(const json& audio, const std::string& file) {
        return std::count_if(audio.begin(), audio.end(), [&](const json& event) {
            return event["event"] == "playEffect" && event["file"] == file;
        });
    }
    static long count(const json& audio, const std::string& kind, double volume) {
        return std::count_if(audio.begin(), audio.end(), [&](const json& event) {
            return event["event"] == kind && event["volume"] == volume;
        });
    }
    // The child of the dumped layer showing `image` at `x`, or null.
    static const json* childAt(const json& nodes, const std::string& image, double x) {
        for (const json& node : nodes) {
            if (node.value("image", "") == image &&
                std::abs(node["position"][0].get<double>() - x) < 0.01) {
                return &node;
            }
        }
        return nullptr;
    }

private:
    ScratchDirectory scratch_{"kb-screens-run"};
};

TEST_F(MenuScript, FirstChoiceOfLevelOneOpensTheTutorialAndLaterOnesThePlayScene) {
    const json first = run("title_to_tutorial.txt");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["errors"], json::array());
    EXPECT_EQ(first["layer"], "OneTimeHelp");
    EXPECT_EQ(first["WhichLevel"], 1);
    EXPECT_EQ(first["store"]["Firsttimehelp"], true);
    EXPECT_EQ(first["store"]["UnlockLevel1"], true);
    EXPECT_EQ(first["screens"], json::parse(R"(["Kickbounce : MainScreen",
        "Kickbounce : LevelScreen", "Kickbounce : Playarea"])"));
    // Start-up repeats frame for frame: a run that stops on the title screen tells when it
    // appears. The tap 30 frames later, during the play button's entrance, did nothing; the
    // one 90 frames later clicked.
    ScratchDirectory elsewhere{"kb-screens-run"};
    const json startUp = runIn(elsewhere.path() / "D", "start_up.txt");
    ASSERT_TRUE(startUp.is_object());
    const long titleShown = startUp["frames"].get<long>();
    EXPECT_EQ(count(first["audio"], "btn.mp3"), 1);
    EXPECT_GE(firstFrameOf(first["audio"], "btn.mp3"), titleShown + 60);
    EXPECT_EQ(count(first["audio"], "btn_click_main.mp3"), 1);
    EXPECT_EQ(first["leaderboards"], json::parse(R"([{"leaderboard": "ldb1", "score": 0},
                                                     {"leaderboard": "ldb2", "score": 1}])"));

    const json second = run("title_to_level_one.txt");
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["errors"], json::array());
    EXPECT_EQ(second["layer"], "Game");
    EXPECT_EQ(second["WhichLevel"], 1);
}

TEST_F(MenuScript, TheWholeLoopFromStartUpThroughTheTutorialToLevelTwoAndBack) {
    const json report = run("full_loop.txt");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "LevelScreen");
    EXPECT_EQ(report["WhichLevel"], 2);
    EXPECT_EQ(report["score1"], 3);
    const json& store = report["store"];
    EXPECT_EQ(store["Firsttimehelp"], true);
    EXPECT_EQ(store["LevelNo1"], 3);
    EXPECT_EQ(store["UnlockLevel2"], true);
    EXPECT_FALSE(store.contains("UnlockLevel3"));
    EXPECT_EQ(report["screens"], json::parse(R"(["Kickbounce : MainScreen",
        "Kickbounce : LevelScreen", "Kickbounce : Playarea", "Kickbounce : GameOver",
        "Kickbounce : LevelScreen", "Kickbounce : Playarea", "Kickbounce : PauseScreen",
        "Kickbounce : LevelScreen"])"));
    // Back on the level selection after the win, level 1 counts its three stars and level 2
    // is open; the visit after the pause counts the same.
    const json& boards = report["leaderboards"];
    ASSERT_GE(boards.size(), 2u);
    EXPECT_EQ(boards[boards.size() - 2], json::parse(R"({"leaderboard": "ldb1", "score": 3})"));
    EXPECT_EQ(boards.back(), json::parse(R"({"leaderboard": "ldb2", "score": 2})"));
}

TEST_F(MenuScript, AfterAWinOfLevelOneLevelTwoIsOpenAndStartsItsPlayScene) {
    storeWinOfLevelOne();
    const json report = run("title_home_and_level_two.txt");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "Game");
    EXPECT_EQ(report["WhichLevel"], 2);
    EXPECT_EQ(report["screens"], json::parse(R"(["Kickbounce : MainScreen",
        "Kickbounce : LevelScreen", "Kickbounce : MainScreen", "Kickbounce : LevelScreen",
        "Kickbounce : Playarea"])"));
    // Both visits of the level selection submit the totals, three stars over two open levels.
    EXPECT_EQ(report["leaderboards"], json::parse(R"([{"leaderboard": "ldb1", "score": 3},
        {"leaderboard": "ldb2", "score": 2}, {"leaderboard": "ldb1", "score": 3},
        {"leaderboard": "ldb2", "score": 2}])"));
}

TEST_F(MenuScript, PagesToTheLastPageAndBackWhileDimmedArrowsAndLockedLevelsStayInert) {
    const json report = run("level_selection_paging.txt", "--dump-nodes");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "LevelScreen");
    // The play button, then 12 pages on and 12 back; nothing for dimmed arrows or locked levels.
    EXPECT_EQ(count(report["audio"], "btn.mp3"), 25);
    EXPECT_EQ(count(report["audio"], "btn_click_main.mp3"), 0);
    EXPECT_EQ(report["WhichLevel"], 0);

    const json& nodes = report["nodes"];
    const json* previous = childAt(nodes, "btn_previous.png", 60.0 - 168.0);
    const json* next = childAt(nodes, "btn_next.png", 966.0 + 168.0);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ((*previous)["opacity"], 150);
    EXPECT_EQ((*next)["opacity"], 255);
    // Back on the first page: level 1 open in slot 0, level 145 locked at its home on page 12.
    EXPECT_NE(childAt(nodes, "btn_level.png", 224.693), nullptr);
    EXPECT_NE(childAt(nodes, "btn_level_locked.png", 224.693 + 12 * 1024.0), nullptr);
}

TEST_F(MenuScript, TitleSwitchesAndHintPages) {
    const json report = run("title_switches_and_hints.txt", "--dump-nodes");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "MainScreen");
    const json& audio = report["audio"];
    EXPECT_EQ(count(audio, "setBackgroundMusicVolume", 0.0), 1);
    EXPECT_EQ(count(audio, "setEffectsVolume", 0.0), 1);
    EXPECT_EQ(std::count_if(audio.begin(), audio.end(),
                            [](const json& e) { return e["event"] == "pauseAllEffects"; }),
              1);
    // Settings, music, sound, rate, leaderboards, help, seven pages on, one back, close and
    // settings again; the dimmed arrow and the play button under the overlay stay silent.
    EXPECT_EQ(count(audio, "btn.mp3"), 16);
    EXPECT_EQ(report["screens"], json::parse(R"(["Kickbounce : MainScreen",
                                                 "Kickbounce : HelpScreen"])"));

    const json& nodes = report["nodes"];
    EXPECT_NE(childAt(nodes, "btn_music_off.png", 65.0 - 168.0), nullptr);
    EXPECT_NE(childAt(nodes, "btn_sound_off.png", 65.0 - 168.0), nullptr);
    const json* settings = childAt(nodes, "btn_settings.png", 65.0 - 168.0);
    ASSERT_NE(settings, nullptr);
    // The overlay has gone, and the title screen reacted again: the fan-out closed.
    EXPECT_EQ((*settings)["tag"], 100);
    EXPECT_TRUE(std::none_of(nodes.begin(), nodes.end(),
                             [](const json& node) { return node["class"] == "HelpScreen"; }));
}

} // namespace
