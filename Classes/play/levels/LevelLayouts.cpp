/*
 * Maps a level number to its placement record through a table of pointers that is filled at
 * compile time. makeLevelLayouts() stores the address of each record in the slot one below its
 * level number, levelLayouts keeps the result, and findLevelLayout() checks the range before it
 * reads a slot. The table holds addresses only, so the records stay where they are defined and no
 * placement is copied on lookup. Nothing here changes at run time, so lookups may come in any
 * order.
 */
#include "play/levels/LevelLayout.h"
#include "play/levels/LevelRecords.h"

#include <array>

namespace {

using LayoutTable = std::array<const LevelLayout*, levelCount>;

// Taking the address of an extern object is a constant expression even though its contents are
// unknown here, which is what lets this run at compile time. It could not be constexpr if it had
// to read a field of a record.
constexpr LayoutTable makeLevelLayouts() {
    // The empty braces set every slot to null first. A level whose assignment is left out
    // therefore yields null from findLevelLayout() instead of an indeterminate pointer.
    LayoutTable table{};
    // The level number stands on both sides of each line: level 8 goes into slot 7 and level 150
    // into slot 149. All records share one type, so a wrong pairing would still compile and would
    // simply load another level's layout; keep the two numbers equal when editing.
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
    table[42 - 1] = &level042;
    table[43 - 1] = &level043;
    table[44 - 1] = &level044;
    table[45 - 1] = &level045;
    table[46 - 1] = &level046;
    table[47 - 1] = &level047;
    table[48 - 1] = &level048;
    table[49 - 1] = &level049;
    table[50 - 1] = &level050;
    table[51 - 1] = &level051;
    table[52 - 1] = &level052;
    table[53 - 1] = &level053;
    table[54 - 1] = &level054;
    table[55 - 1] = &level055;
    table[56 - 1] = &level056;
    table[57 - 1] = &level057;
    table[58 - 1] = &level058;
    table[59 - 1] = &level059;
    table[60 - 1] = &level060;
    table[61 - 1] = &level061;
    table[62 - 1] = &level062;
    table[63 - 1] = &level063;
    table[64 - 1] = &level064;
    table[65 - 1] = &level065;
    table[66 - 1] = &level066;
    table[67 - 1] = &level067;
    table[68 - 1] = &level068;
    table[69 - 1] = &level069;
    table[70 - 1] = &level070;
    table[71 - 1] = &level071;
    table[72 - 1] = &level072;
    table[73 - 1] = &level073;
    table[74 - 1] = &level074;
    table[75 - 1] = &level075;
    table[76 - 1] = &level076;
    table[77 - 1] = &level077;
    table[78 - 1] = &level078;
    table[79 - 1] = &level079;
    table[80 - 1] = &level080;
    table[81 - 1] = &level081;
    table[82 - 1] = &level082;
    table[83 - 1] = &level083;
    table[84 - 1] = &level084;
    table[85 - 1] = &level085;
    table[86 - 1] = &level086;
    table[87 - 1] = &level087;
    table[88 - 1] = &level088;
    table[89 - 1] = &level089;
    table[90 - 1] = &level090;
    table[91 - 1] = &level091;
    table[92 - 1] = &level092;
    table[93 - 1] = &level093;
    table[94 - 1] = &level094;
    table[95 - 1] = &level095;
    table[96 - 1] = &level096;
    table[97 - 1] = &level097;
    table[98 - 1] = &level098;
    table[99 - 1] = &level099;
    table[100 - 1] = &level100;
    table[101 - 1] = &level101;
    table[102 - 1] = &level102;
    table[103 - 1] = &level103;
    table[104 - 1] = &level104;
    table[105 - 1] = &level105;
    table[106 - 1] = &level106;
    table[107 - 1] = &level107;
    table[108 - 1] = &level108;
    table[109 - 1] = &level109;
    table[110 - 1] = &level110;
    table[111 - 1] = &level111;
    table[112 - 1] = &level112;
    table[113 - 1] = &level113;
    table[114 - 1] = &level114;
    table[115 - 1] = &level115;
    table[116 - 1] = &level116;
    table[117 - 1] = &level117;
    table[118 - 1] = &level118;
    table[119 - 1] = &level119;
    table[120 - 1] = &level120;
    table[121 - 1] = &level121;
    table[122 - 1] = &level122;
    table[123 - 1] = &level123;
    table[124 - 1] = &level124;
    table[125 - 1] = &level125;
    table[126 - 1] = &level126;
    table[127 - 1] = &level127;
    table[128 - 1] = &level128;
    table[129 - 1] = &level129;
    table[130 - 1] = &level130;
    table[131 - 1] = &level131;
    table[132 - 1] = &level132;
    table[133 - 1] = &level133;
    table[134 - 1] = &level134;
    table[135 - 1] = &level135;
    table[136 - 1] = &level136;
    table[137 - 1] = &level137;
    table[138 - 1] = &level138;
    table[139 - 1] = &level139;
    table[140 - 1] = &level140;
    table[141 - 1] = &level141;
    table[142 - 1] = &level142;
    table[143 - 1] = &level143;
    table[144 - 1] = &level144;
    table[145 - 1] = &level145;
    table[146 - 1] = &level146;
    table[147 - 1] = &level147;
    table[148 - 1] = &level148;
    table[149 - 1] = &level149;
    table[150 - 1] = &level150;
    return table;
}

// Being constexpr forces the function to run in the compiler, so an index past levelCount stops
// the build instead of writing out of bounds. It also means the pointers are in place before any
// start-up code runs.
constexpr LayoutTable levelLayouts = makeLevelLayouts();

} // namespace

// Hands out a pointer to a global constant, so the caller must not delete it and may keep it for
// the life of the program. The caller has to test for null before reading a field.
const LevelLayout* findLevelLayout(int level) {
    // Both ends must be tested before the subtraction. Level 0 would become index -1, which turns
    // into a huge unsigned value, and level 151 would read slot 150, one past the last.
    if (level < 1 || level > levelCount) {
        return nullptr;
    }
    // Levels count from 1 and slots from 0, so level 1 reads slot 0.
    return levelLayouts[level - 1];
}
