// Headless scripts come from the command line: any bytes are read or refused, nothing else.
#include "platform/headless/HeadlessScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::ParsedScript script =
        platform::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.error.empty() && !script.commands.empty()) {
        __builtin_trap(); // a refused script runs no line
    }
    return 0;
}
