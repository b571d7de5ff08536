// Atlas files are assets an unpacked archive may have had replaced.
#include "engine/skeleton/SkeletonAtlas.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::parseSkeletonAtlas(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
