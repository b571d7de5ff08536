#pragma once

#include "play/levels/LevelLayout.h"

// One record per level, each defined in its own LevelNNN.cpp. A level without a record here is
// not designed yet.
extern const LevelLayout level001;
extern const LevelLayout level008;
extern const LevelLayout level041;
extern const LevelLayout level046;
extern const LevelLayout level052;
extern const LevelLayout level056;
extern const LevelLayout level066;
extern const LevelLayout level076;
extern const LevelLayout level086;
extern const LevelLayout level096;
extern const LevelLayout level150;
