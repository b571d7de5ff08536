#pragma once

#include "engine/math/Vec2.h"
#include "platform/headless/HeadlessScript.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace support {

// The taps of a stored script by the frame they fall on, waits counted from the line before.
inline std::map<long, engine::Vec2> scriptTaps(const std::string& file) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<long, engine::Vec2> taps;
    long frame = 0;
    for (const platform::ScriptCommand& command : platform::parseScript(text).commands) {
        frame = command.when == platform::ScriptCommand::When::AtFrame ? command.frame
                                                                       : frame + command.frame;
        if (command.kind == platform::ScriptCommand::Kind::Tap) {
            taps[frame] = command.point;
        }
    }
    return taps;
}

} // namespace support
