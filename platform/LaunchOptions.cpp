#include "platform/LaunchOptions.h"

#include "platform/headless/HeadlessScript.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace platform {

namespace {

// Limit for each side separately. The error text for --window is built from it, while the usage
// text repeats the number by hand.
constexpr int kLargestWindowSide = 16384;

template <typename T> std::optional<T> parseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12px" stops before the end and is refused, as are a
    // leading space or plus sign. A value too large for T is reported as an error instead of
    // wrapping, and an unsigned T refuses "-1".
    if (error != std::errc() || rest != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<engine::Size> parseWindowSize(const std::string& text) {
    // Splits at the first lowercase x: "1366x768" gives 1366 and 768. In "800x600x2" the second
    // part is "600x2", which parseNumber refuses.
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = parseNumber<int>(text.substr(0, cross));
    const auto height = parseNumber<int>(text.substr(cross + 1));
    // Both numbers must be present before they are dereferenced, so those tests come first. Every
    // side up to the limit is exact as a float.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestWindowSide ||
        *height > kLargestWindowSide) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

// "151 is not a level from 1 to 150": the value as it was given, then what was expected.
std::string refusal(const std::string& value, const std::string& expected) {
    return value.empty() ? "expected " + expected : value + " is not " + expected;
}

bool takesValue(const std::string& name) {
    return name == "--window" || name == "--frames" || name == "--script" || name == "--level" ||
           name == "--data-dir" || name == "--seed";
}

// Empty when the value was understood, else why not.
std::string readValue(const std::string& name, const std::string& text, LaunchOptions& options) {
    if (name == "--window") {
        const auto size = parseWindowSize(text);
        if (!size) {
            return refusal(text, "WIDTHxHEIGHT in pixels, each from 1 to " +
                                     std::to_string(kLargestWindowSide) + ", such as 1366x768");
        }
        options.window = *size;
    } else if (name == "--frames") {
        const auto frames = parseNumber<long>(text);
        if (!frames || *frames < 0 || *frames > kLastScriptFrame) {
            return refusal(text, "a frame count from 0 to " + std::to_string(kLastScriptFrame));
        }
        options.frames = *frames;
    } else if (name == "--script") {
        if (text.empty()) {
            return "expected a file";
        }
        options.script = text;
    } else if (name == "--level") {
        const auto level = parseNumber<int>(text);
        if (!level || *level < 1 || *level > 150) {
            return refusal(text, "a level from 1 to 150");
        }
        options.level = *level;
    } else if (name == "--data-dir") {
        if (text.empty()) {
            return "expected a directory";
        }
        options.dataDirectory = text;
    } else {
        const auto seed = parseNumber<std::uint32_t>(text);
        if (!seed) {
            return refusal(text, "a whole number from 0 to 4294967295");
        }
        options.seed = *seed;
    }
    return {};
}

// False when `name` is no switch.
bool readSwitch(const std::string& name, LaunchOptions& options) {
    bool* const switches[] = {&options.help,     &options.help,     &options.version,
                              &options.verbose,  &options.headless, &options.render,
                              &options.dumpNodes};
    const char* const names[] = {"--help",     "-h",       "--version",   "--verbose",
                                 "--headless", "--render", "--dump-nodes"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (name == names[i]) {
            *switches[i] = true;
            return true;
        }
    }
    return false;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    LaunchOptions& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--level=5" is "--level 5".
        const std::string& argument = arguments[i];
        const std::size_t equals =
            argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        if (!takesValue(name)) {
            if (equals != std::string::npos && readSwitch(name, options)) {
                parsed.error = name + " takes no value";
                return parsed;
            }
            if (!readSwitch(name, options)) {
                parsed.error = "unknown option " + name;
                return parsed;
            }
            continue;
        }
        std::string text;
        if (equals != std::string::npos) {
            text = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            text = arguments[++i];
        } else {
            parsed.error = name + " needs a value";
            return parsed;
        }
        const std::string error = readValue(name, text, options);
        if (!error.empty()) {
            parsed.error = name + ": " + error;
            return parsed;
        }
    }
    if (!options.headless &&
        (options.frames || !options.script.empty() || options.dumpNodes || options.render)) {
        parsed.error = "--frames, --script, --dump-nodes and --render need --headless";
    }
    return parsed;
}

// The limits in this text are typed in, not computed: 16384 matches kLargestWindowSide, and 150
// and 4294967295 match the checks in parseCommandLine. A change to a check needs the same change
// here.
std::string usageText(const std::string& program) {
    // The raw string begins straight after its opening bracket, so the first line reads "Usage: ",
    // the program name and " [options]". Line breaks and column alignment are printed exactly as
    // they stand.
    return "Usage: " + program + R"( [options]

Plays Kickbounce in a window, or runs it headless for scripted tests. Every option that
takes a value takes it as the next word or after "=" (--level 5, --level=5).

  --window WxH      window size in pixels, each side 1 to 16384 (default 1366x768). The
                    game's frame is the largest box of the 1366 x 768 shape inside the window,
                    with black bars where the shapes differ, at every size the window takes;
                    the 1024 x 768 design is stretched over the frame. A headless run without
                    --render has no window: its frame is WxH itself, and a frame that is not
                    wider than high gives the portrait design of 768 x 1024
  --data-dir DIR    use DIR/data as the writable directory (progress store, analytics log) and
                    DIR/cache as the resource cache, as a fresh installation would
  --level N         after start-up, unpack the resources and start level N (1 to 150) in
                    place of the splash, without a transition
  --seed S          seed of the game's random source (0 to 4294967295)
  --verbose         print every line of the game's log on standard error, not only the
                    warnings
  --version         print the version and exit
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
  F screenshot FILE once frame F is drawn, write it to FILE as a PNG of the window as it
                    shows it, bars included (1366 x 768 unless --window names another size); FILE
                    is one word, relative to the working directory;
                    also +N screenshot FILE; needs --render
  # ...             a comment; blank lines are ignored

A headless run starts no other program: the links the game asks to open (more games) are
only recorded. At exit it prints one JSON object on standard output: frames run, the class of
the running scene's layer, the view's frame and design sizes, WhichLevel, score1 (a layer
"GameOver" with score1 N is a win with N stars), every key-value store entry, every sound and
music event with its frame, analytics screen names, leaderboard submissions, the links asked
for and the texts shared, message boxes, the debug log, the resource cache, any script errors
and, with --dump-nodes, the layer's children.
)";
}

} // namespace platform
