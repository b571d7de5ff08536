#pragma once

#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace platform {

// The last frame a script line (or --frames) may name: nine digits, far past any real run.
constexpr long kLastScriptFrame = 999999999;

// One line of a headless script.
struct ScriptCommand {
    enum class Kind { Tap, Background, Foreground, Await, Screenshot };
    enum class When { AtFrame, AfterPrevious };

    Kind kind = Kind::Tap;
    When when = When::AtFrame;
    long frame = 0;     // the frame (AtFrame) or the frames after the previous line (AfterPrevious)
    engine::Vec2 point; // Tap: design units, origin bottom left
    std::string className; // Await
    std::string file;      // Screenshot: where the PNG goes
    int line = 0;          // in the script file, for messages
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error; // "line N: ..." when a line could not be read
};

ParsedScript parseScript(const std::string& text);

} // namespace platform
