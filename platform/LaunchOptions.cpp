#include "platform/LaunchOptions.h"

#include "platform/headless/HeadlessScript.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace platform {

namespace {

constexpr int kLargestWindowSide = 16384;

template <typename T> std::optional<T> parseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<engine::Size> parseWindowSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = parseNumber<int>(text.substr(0, cross));
    const auto height = parseNumber<int>(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestWindowSide ||
        *height > kLargestWindowSide) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    LaunchOptions& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                parsed.error = name + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        const auto fail = [&](const std::string& what) {
            parsed.error = name + ": " + what;
            return parsed;
        };

        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--render") {
            options.render = true;
        } else if (name == "--dump-nodes") {
            options.dumpNodes = true;
        } else if (name == "--window" || name == "--frames" || name == "--script" ||
                   name == "--level" || name == "--data-dir" || name == "--seed") {
            const std::string* text = value();
            if (text == nullptr) {
                return parsed;
            }
            if (name == "--window") {
                const auto size = parseWindowSize(*text);
                if (!size) {
                    return fail("expected WIDTHxHEIGHT in pixels, each from 1 to " +
                                std::to_string(kLargestWindowSide) + ", such as 1366x768");
                }
                options.window = *size;
            } else if (name == "--frames") {
                const auto frames = parseNumber<long>(*text);
                if (!frames || *frames < 0 || *frames > kLastScriptFrame) {
                    return fail("expected a frame count from 0 to " +
                                std::to_string(kLastScriptFrame));
                }
                options.frames = *frames;
            } else if (name == "--script") {
                options.script = *text;
            } else if (name == "--level") {
                const auto level = parseNumber<int>(*text);
                if (!level || *level < 1 || *level > 150) {
                    return fail("expected a level from 1 to 150");
                }
                options.level = *level;
            } else if (name == "--data-dir") {
                if (text->empty()) {
                    return fail("expected a directory");
                }
                options.dataDirectory = *text;
            } else {
                const auto seed = parseNumber<std::uint32_t>(*text);
                if (!seed) {
                    return fail("expected a whole number from 0 to 4294967295");
                }
                options.seed = *seed;
            }
        } else {
            parsed.error = "unknown option " + name;
            return parsed;
        }
    }
    if (!options.headless &&
        (options.frames || !options.script.empty() || options.dumpNodes || options.render)) {
        parsed.error = "--frames, --script, --dump-nodes and --render need --headless";
    }
    return parsed;
}

std::string usageText(const std::string& program) {
    return "Usage: " + program + R"( [options]

Plays Kickbounce in a window, or runs it headless for scripted tests.

  --window WxH      frame size in pixels, each side 1 to 16384 (default 1366x768); the
                    1024 x 768 design is stretched over it, and a frame that is not wider
                    than high gives the portrait design of 768 x 1024
  --data-dir DIR    use DIR/data as the writable directory (progress store, analytics log) and
                    DIR/cache as the resource cache, as a fresh installation would
  --level N         after start-up, unpack the resources and start level N (1 to 150) in
                    place of the splash, without a transition
  --seed S          seed of the game's random source (0 to 4294967295)
  --help            print this text and exit

Headless runs (no window, no sound device; every frame is exactly 1/60 s):
  --headless        run the game, start-up included, without a window
  --frames N        stop after N frames, 0 to 999999999 (default: once the frame of the
                    script's last line has run, or after the first frame without a script)
  --script FILE     drive the run from FILE, one command per line (see below)
  --render          draw every frame on SDL's offscreen video driver (unless SDL_VIDEODRIVER
                    names another) with the window's renderer, so screenshot lines work
  --dump-nodes      add every child of the running scene's layer to the report

Script lines (frames count from 1, the first frame after start-up, up to 999999999, as do
the N of +N lines from 0; points are design units with the origin at the bottom left):
  F tap X Y         a touch that begins and ends at (X, Y) before frame F's step
  +N tap X Y        the same, N frames after the previous line
  await CLASS       wait until the running scene's layer is of class CLASS (MainScreen, Game);
                    later +N lines count from the frame in which it was seen; without
                    --frames a run gives up after 3600 frames of waiting
  F background      the app goes to the background before frame F (also +N background)
  F foreground      the app comes back before frame F (also +N foreground)
  F screenshot FILE once frame F is drawn, write it to FILE as a PNG of the frame as the
                    window shows it (1366 x 768 unless --window names another size); FILE
                    is one word, relative to the working directory;
                    also +N screenshot FILE; needs --render
  # ...             a comment; blank lines are ignored

At exit a headless run prints one JSON object on standard output: frames run, the class of the
running scene's layer, the view's frame and design sizes, WhichLevel, score1, every key-value store entry, every sound and music
event with its frame, analytics screen names, leaderboard submissions, message boxes, the
debug log, the resource cache, any script errors and, with --dump-nodes, the layer's children.
)";
}

} // namespace platform
