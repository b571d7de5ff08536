#pragma once

#include "play/levels/LevelLayout.h"

#include <string>
#include <vector>

// Holds a level record against the per-level facts of the level progression (LevelCatalogue.h):
// the families it places, how many pieces of each, where its players park, the rotations, scales
// and gear values in use.
namespace leveltools {

// Everything `layout` gets wrong as level `level`, each line naming the level and the fact it
// breaks; empty when the record agrees with the catalogue.
std::vector<std::string> catalogueViolations(int level, const LevelLayout& layout);

} // namespace leveltools
