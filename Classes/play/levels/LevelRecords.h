/*
 * Declares the level records so that the table in LevelLayouts.cpp can take their addresses
 * without seeing their contents. A const object at namespace scope is private to its file by
 * default; extern gives these names external linkage, so a defining file must include this header
 * or repeat the extern for its definition to match.
 */
#pragma once

#include "play/levels/LevelLayout.h"

// One record per level, each defined in its own LevelNNN.cpp. A level without a record here is
// not designed yet.
extern const LevelLayout level001;
// The number in each name is padded to three digits. Adding a level takes a declaration here, one
// definition, and an assignment in makeLevelLayouts(); a definition alone is never reached by
// findLevelLayout().
extern const LevelLayout level002;
extern const LevelLayout level003;
extern const LevelLayout level004;
extern const LevelLayout level005;
extern const LevelLayout level006;
extern const LevelLayout level007;
extern const LevelLayout level008;
extern const LevelLayout level009;
extern const LevelLayout level010;
extern const LevelLayout level011;
extern const LevelLayout level012;
extern const LevelLayout level013;
extern const LevelLayout level014;
extern const LevelLayout level015;
extern const LevelLayout level016;
extern const LevelLayout level017;
extern const LevelLayout level018;
extern const LevelLayout level019;
extern const LevelLayout level020;
extern const LevelLayout level021;
extern const LevelLayout level022;
extern const LevelLayout level023;
extern const LevelLayout level024;
extern const LevelLayout level025;
extern const LevelLayout level026;
extern const LevelLayout level027;
extern const LevelLayout level028;
extern const LevelLayout level029;
extern const LevelLayout level030;
extern const LevelLayout level031;
extern const LevelLayout level032;
extern const LevelLayout level033;
extern const LevelLayout level034;
extern const LevelLayout level035;
extern const LevelLayout level036;
extern const LevelLayout level037;
extern const LevelLayout level038;
extern const LevelLayout level039;
extern const LevelLayout level040;
extern const LevelLayout level041;
extern const LevelLayout level046;
extern const LevelLayout level052;
extern const LevelLayout level056;
extern const LevelLayout level066;
extern const LevelLayout level076;
extern const LevelLayout level086;
extern const LevelLayout level096;
extern const LevelLayout level150;
