// Random taps over every screen: start-up, the title, the level selection, the tutorial, play,
// the pause overlay and the result screens, with the game sent to the background now and then.
// A run is made from its seed alone, so a failure found here replays exactly.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Where the game's buttons are (play, level buttons, pause, the overlays' and result screens'
// buttons, the tutorial's pieces), so the taps reach deep screens instead of only the title.
constexpr float kButtons[][2] = {{540, 268}, {291, 565}, {438, 565},     {979, 735},
                                 {510, 281}, {430, 325}, {409.25f, 488}, {409.25f, 120},
                                 {462, 231}, {561, 231}, {512, 325},     {403, 325},
                                 {621, 325}, {798, 565}, {224, 384},     {50, 50}};

// A script of `frames` frames: a tap every 1 to 20 frames, two in five on a button and the rest
// anywhere on the screen, and one time in a hundred a trip to the background instead.
std::string monkeyScript(std::uint32_t seed, long frames) {
    std::mt19937 random(seed);
    const auto below = [&random](std::uint32_t n) { return random() % n; };
    std::string script;
    for (long frame = 1 + below(20); frame < frames; frame += 1 + below(20)) {
        if (below(100) == 0) {
            script += std::to_string(frame) + " background\n";
            frame += 1 + below(60);
            script += std::to_string(frame) + " foreground\n";
            continue;
        }
        float x = static_cast<float>(below(10240)) / 10.0f;
        float y = static_cast<float>(below(7680)) / 10.0f;
        if (below(5) < 2) {
            const auto& button = kButtons[below(std::size(kButtons))];
            x = button[0];
            y = button[1];
        }
        script +=
            std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return script;
}

struct Monkey {
    const char* name;
    int level; // 0: from start-up
    std::uint32_t seed;
    long frames;
    std::set<std::string> screens; // shown at least once
};

void PrintTo(const Monkey& monkey, std::ostream* out) {
    *out << monkey.name;
}

class MonkeyRun : public ::testing::TestWithParam<Monkey> {
protected:
    // Links the game opens go to a launcher that does nothing, not to a browser. In the
    // sanitizer build a run that ends with sounds still playing is checked for stale frames.
    MonkeyRun() {
        ::setenv("ASAN_OPTIONS", "detect_stack_use_after_return=1", 0);
        const fs::path bin = scratch / "bin";
        writeFile(bin / "xdg-open", "#!/bin/sh\nexit 0\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        ::setenv("PATH", (bin.string() + ":" + savedPath_).c_str(), 1);
    }
    ~MonkeyRun() override { ::setenv("PATH", savedPath_.c_str(), 1); }

    json run(const Monkey& monkey, const std::string& data) {
        const fs::path script = scratch / (std::string(monkey.name) + ".txt");
        writeFile(script, monkeyScript(monkey.seed, monkey.frames));
        std::string arguments = "--headless --frames " + std::to_string(monkey.frames) +
                                " --seed " + std::to_string(monkey.seed) + " --script '" +
                                script.string() + "' --data-dir '" + (scratch / data).string() +
                                "'";
        if (monkey.level != 0) {
            arguments += " --level " + std::to_string(monkey.level);
        }
        return gamerun::runGame(arguments);
    }

    ScratchDirectory scratch{"kb-monkey"};

private:
    std::string savedPath_;
};

TEST_P(MonkeyRun, EndsWithoutAnErrorHavingShownItsScreens) {
    const Monkey& monkey = GetParam();
    const json report = run(monkey, "D");
    ASSERT_TRUE(report.is_object()) << "the run failed or crashed";
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["frames"], monkey.frames);
    const auto shown = report["screens"].get<std::set<std::string>>();
    for (const std::string& screen : monkey.screens) {
        EXPECT_TRUE(shown.count("Kickbounce : " + screen)) << screen << " never shown";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, MonkeyRun,
    ::testing::Values(Monkey{"StartUp",
                             0,
                             1,
                             20000,
                             {"MainScreen", "LevelScreen", "Playarea", "PauseScreen", "GameOver",
                              "GameOverPopUp"}},
                      Monkey{"Level8", 8, 2, 8000, {"Playarea", "PauseScreen"}},
                      Monkey{"Level41", 41, 3, 8000, {"Playarea", "PauseScreen"}},
                      Monkey{"Level100", 100, 4, 8000, {"Playarea", "PauseScreen"}},
                      Monkey{"Level150", 150, 5, 8000, {"Playarea", "PauseScreen"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonkeyRun, TheSameSeedReplaysTheSameRun) {
    const Monkey monkey{"Replay", 0, 7, 3000, {}};
    json first = run(monkey, "A");
    json second = run(monkey, "B");
    ASSERT_TRUE(first.is_object() && second.is_object());
    // Only where the run kept its files differs.
    for (json* report : {&first, &second}) {
        report->erase("resourceCache");
        report->erase("log");
    }
    EXPECT_EQ(first, second);
}

} // namespace
