#include "play/levels/LevelLayout.h"
#include "play/levels/LevelRecords.h"

#include <array>

namespace {

using LayoutTable = std::array<const LevelLayout*, levelCount>;

constexpr LayoutTable makeLevelLayouts() {
    LayoutTable table{};
    table[1 - 1] = &level001;
    table[2 - 1] = &level002;
    table[3 - 1] = &level003;
    table[4 - 1] = &level004;
    table[5 - 1] = &level005;
    table[6 - 1] = &level006;
    table[7 - 1] = &level007;
    table[8 - 1] = &level008;
    table[9 - 1] = &level009;
    table[10 - 1] = &level010;
    table[11 - 1] = &level011;
    table[12 - 1] = &level012;
    table[13 - 1] = &level013;
    table[14 - 1] = &level014;
    table[15 - 1] = &level015;
    table[16 - 1] = &level016;
    table[17 - 1] = &level017;
    table[18 - 1] = &level018;
    table[19 - 1] = &level019;
    table[20 - 1] = &level020;
    table[21 - 1] = &level021;
    table[22 - 1] = &level022;
    table[23 - 1] = &level023;
    table[24 - 1] = &level024;
    table[25 - 1] = &level025;
    table[26 - 1] = &level026;
    table[27 - 1] = &level027;
    table[28 - 1] = &level028;
    table[29 - 1] = &level029;
    table[30 - 1] = &level030;
    table[31 - 1] = &level031;
    table[32 - 1] = &level032;
    table[33 - 1] = &level033;
    table[34 - 1] = &level034;
    table[35 - 1] = &level035;
    table[36 - 1] = &level036;
    table[37 - 1] = &level037;
    table[38 - 1] = &level038;
    table[39 - 1] = &level039;
    table[40 - 1] = &level040;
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
