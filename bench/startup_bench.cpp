// The built game as a player starts it, drawn with SDL's software renderer on the offscreen
// video driver: start-up to the first drawn splash frame (target under 300 ms, process start
// and library loading included) and the resident memory while level 150 is played (target
// under 150 MB). Beside them, the host's unpacking of the shipped archive on its own.

#include "platform/host/ResourceUnpacker.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Finished {
    bool ok = false;
    // From starting the program to the first byte of its report, which a headless run prints
    // as soon as its last frame is drawn.
    double secondsToReport = 0.0;
    double peakResidentMegabytes = 0.0;
};

// The peak the kernel keeps for the game's own memory, while it runs. A child's resource usage
// would not do: its peak starts from that of the benchmark process it was spawned from.
double peakResidentMegabytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

// Often enough that the last look falls within a frame or two of the game's end.
constexpr int kMemoryLookEveryMs = 10;

// Runs the game with `arguments`, its report read and dropped, its errors discarded.
Finished runGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = KB_KICKBOUNCE_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Finished finished;
    const auto started = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    char buffer[4096];
    bool first = true;
    pollfd report{out[0], POLLIN, 0};
    for (;;) {
        finished.peakResidentMegabytes =
            std::max(finished.peakResidentMegabytes, peakResidentMegabytesOf(child));
        if (::poll(&report, 1, kMemoryLookEveryMs) == 0) {
            continue;
        }
        if (::read(out[0], buffer, sizeof buffer) <= 0) {
            break;
        }
        if (first) {
            finished.secondsToReport =
                std::chrono::duration<double>(Clock::now() - started).count();
            first = false;
        }
    }
    ::close(out[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return {};
    }
    finished.ok = !first && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished;
}

class Scratch {
public:
    Scratch()
        : path_(fs::temp_directory_path() / ("kb-start-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        // Never a window on the desktop of whoever runs the benchmarks.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~Scratch() { fs::remove_all(path_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Arg 1: a fresh installation each time; arg 0: a returning player, resources unpacked before.
void BM_StartUpToFirstSplashFrame(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    Scratch scratch;
    const std::string returning = (scratch / "returning").string();
    if (!fresh && !runGame({"--headless", "--frames", "120", "--data-dir", returning}).ok) {
        state.SkipWithError("the game did not run");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        const std::string data = fresh ? (scratch / std::to_string(run++)).string() : returning;
        const Finished finished =
            runGame({"--headless", "--render", "--frames", "1", "--data-dir", data});
        if (!finished.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(finished.secondsToReport);
    }
}
BENCHMARK(BM_StartUpToFirstSplashFrame)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A fresh installation and a returning player starting straight into level 150, taken in turn
// so that both see the same machine; the counter the first launch is held to is the ratio.
// Arg 1 starts with nothing at all; arg 0 with the returning player's saved data already in
// place and only the resource cache empty, which tells the unpack's share of a first launch
// from the saved data's. A first launch waits on the disk (its store's flushes) where a returning
// one does not, so the pairs are many: the median then holds from run to run on a busy machine.
void BM_FreshStartIntoLevel150AgainstWarm(benchmark::State& state) {
    const bool withoutSavedData = state.range(0) != 0;
    Scratch scratch;
    const std::vector<std::string> level = {"--headless", "--level", "150", "--frames", "1"};
    const auto start = [&](const std::string& data) {
        std::vector<std::string> arguments = level;
        arguments.insert(arguments.end(), {"--data-dir", data});
        return runGame(arguments);
    };
    const std::string returning = (scratch / "returning").string();
    if (!start(returning).ok) {
        state.SkipWithError("the game did not run");
        return;
    }
    std::vector<double> fresh;
    std::vector<double> warm;
    int run = 0;
    for (auto _ : state) {
        const fs::path installation = scratch / std::to_string(run++);
        if (!withoutSavedData) {
            fs::create_directories(installation);
            fs::copy(fs::path(returning) / "data", installation / "data",
                     fs::copy_options::recursive);
        }
        const Finished first = start(installation.string());
        const Finished again = start(returning);
        if (!first.ok || !again.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        fresh.push_back(first.secondsToReport);
        warm.push_back(again.secondsToReport);
        state.SetIterationTime(first.secondsToReport);
    }
    state.counters["fresh_ms"] = medianOf(fresh) * 1000.0;
    state.counters["warm_ms"] = medianOf(warm) * 1000.0;
    state.counters["fresh_over_warm"] = medianOf(fresh) / medianOf(warm);
}
BENCHMARK(BM_FreshStartIntoLevel150AgainstWarm)
    ->ArgName("nothing_saved")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

// The shipped archive unpacked into an empty cache (arg 1), and a cache that holds it already
// read back against its record (arg 0), as the host does at every start.
void BM_UnpackShippedArchive(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    Scratch scratch;
    const fs::path archive = fs::path(KB_SHIPPED_RESOURCES_DIR) / "kickbounce-resources.zip";
    const fs::path warm = scratch / "warm";
    if (!platform::ResourceUnpacker(archive, warm).unpack(KB_RESOURCE_ARCHIVE_KEY)) {
        state.SkipWithError("the shipped archive did not unpack");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        const fs::path cache = fresh ? scratch / std::to_string(run++) : warm;
        if (!platform::ResourceUnpacker(archive, cache).unpack(KB_RESOURCE_ARCHIVE_KEY)) {
            state.SkipWithError("the shipped archive did not unpack");
            return;
        }
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(cache);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_UnpackShippedArchive)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Fifteen seconds of level 150 drawn frame by frame: the ball shot, a player turned, the gear
// swinging, the lose pop-up once the attempt ends. The counter is the game process's own peak.
void BM_ResidentMemoryPlayingLevel150(benchmark::State& state) {
    Scratch scratch;
    const fs::path script = scratch / "play.txt";
    std::ofstream(script) << "# the ball at the bottom left, then the middle player\n"
                             "30 tap 353 80\n"
                             "+45 tap 512 300\n";
    double peak = 0.0;
    for (auto _ : state) {
        const Finished finished =
            runGame({"--headless", "--render", "--level", "150", "--frames", "900", "--script",
                     script.string(), "--data-dir", (scratch / "data").string()});
        if (!finished.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        peak = std::max(peak, finished.peakResidentMegabytes);
    }
    state.counters["peak_resident_MB"] = peak;
}
BENCHMARK(BM_ResidentMemoryPlayingLevel150)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
