#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <optional>
#include <string>

namespace engine {

// Reads a skeleton in the format of engine/skeleton/FORMAT.md, multiplying every length by
// `scale`. On failure returns nothing and says why in `error`.
std::optional<SkeletonData> parseSkeletonJson(const std::string& text, float scale,
                                              std::string& error);

} // namespace engine
