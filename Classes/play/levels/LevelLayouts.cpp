#include "play/levels/LevelLayout.h"
#include "play/levels/LevelRecords.h"

#include <array>

namespace {

using LayoutTable = std::array<const LevelLayout*, levelCount>;

constexpr LayoutTable makeLevelLayouts() {
    LayoutTable table{};
    table[1 - 1] = &level001;
    table[8 - 1] = &level008;
    table[41 - 1] = &level041;
    table[46 - 1] = &level046;
    table[52 - 1] = &level052;
    table[56 - 1] = &level056;
    table[66 - 1] = &level066;
    table[76 - 1] = &level076;
    table[86 - 1] = &level086;
    table[96 - 1] = &level096;
    table[150 - 1] = &level150;
    return table;
}

constexpr LayoutTable levelLayouts = makeLevelLayouts();

} // namespace

const LevelLayout* findLevelLayout(int level) {
    if (level < 1 || level > levelCount) {
        return nullptr;
    }
    return levelLayouts[level - 1];
}
