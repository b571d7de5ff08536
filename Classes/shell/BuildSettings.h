#pragma once

// Settings fixed when the game is built. The archive key opens the resource archive and must
// never be logged or shown.
extern const char* const resourceArchiveKey;
// The store page of the maker's other games, behind the more-games buttons.
extern const char* const moreGamesLink;
