/*
 * Looks a level up in constant tables, one for star areas and one for the key's area, and returns
 * both answers as one value; moving the pieces is left to the caller.
 */
#include "play/MagnetStarAreas.h"

#include <algorithm>

using engine::Vec2;

namespace {

// An array size larger than its list adds zero-filled rows, which would match level 0.
struct StarAreaRow {
    int level;
    std::array<Vec2, 3> areas;
};

// clang-format off
constexpr std::array<StarAreaRow, 6> starAreaRows = {{
    {76,  {Vec2{120, 620}, Vec2{820, 350}, Vec2{120, 100}}},
    {77,  {Vec2{120, 620}, Vec2{880, 620}, Vec2{880, 350}}},
    {78,  {Vec2{30, 350},  Vec2{786, 620}, Vec2{700, 467}}},
    {79,  {Vec2{700, 520}, Vec2{50, 350},  Vec2{700, 200}}},
    {80,  {Vec2{350, 480}, Vec2{600, 480}, Vec2{900, 480}}},
    {105, {Vec2{430, 620}, Vec2{650, 620}, Vec2{200, 350}}},
}};

// The key's area grows to 1.1 and goes onto the key.
constexpr std::array<int, 33> scaledKeyAreaLevels = {
    93, 94, 95, 99, 105, 106, 107, 108, 109,
    111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
    122, 123, 124, 125,
    128, 129, 130, 131, 132, 133, 134,
    137, 138, 146,
};
// clang-format on

// The key's area goes onto the key at the scale it has.
constexpr int unscaledKeyAreaLevel = 92;

} // namespace

MagnetEffect magnetStarAreas(int level) {
    MagnetEffect effect;
    // The two lookups are independent: level 105 is in both tables and gets star areas as well as
    // ScaledOntoKey.
    const auto row = std::find_if(starAreaRows.begin(), starAreaRows.end(),
                                  [level](const StarAreaRow& r) { return r.level == level; });
    // Without a row starAreas stays empty, so it must be tested before it is read.
    if (row != starAreaRows.end()) {
        effect.starAreas = row->areas;
    }
    if (std::find(scaledKeyAreaLevels.begin(), scaledKeyAreaLevels.end(), level) !=
        scaledKeyAreaLevels.end()) {
        effect.keyArea = KeyAreaChange::ScaledOntoKey;
    } else if (level == unscaledKeyAreaLevel) {
        effect.keyArea = KeyAreaChange::OntoKey;
    }
    return effect;
}
