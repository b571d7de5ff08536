// Skeleton files are assets an unpacked archive may have had replaced.
#include "engine/skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::parseSkeletonJson(std::string(reinterpret_cast<const char*>(data), size), 0.5f, error);
    return 0;
}
