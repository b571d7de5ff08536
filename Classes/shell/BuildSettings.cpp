/*
 * Fills both settings from macros that the build must define.
 */
#include "shell/BuildSettings.h"

const char* const resourceArchiveKey = KB_RESOURCE_ARCHIVE_KEY;
const char* const moreGamesLink = KB_MORE_GAMES_LINK;
