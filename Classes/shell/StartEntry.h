#pragma once

class GameApplication;

// What the host calls as soon as it has loaded the game: makes the one application object
// (replacing any earlier one) and registers the game's native callbacks with the host that is
// installed at that moment.
void gameStartEntry();

// The object the start entry made; null before it ran or after gameShutdown.
GameApplication* gameApplication();

// Deletes the application object; the process does it at exit otherwise.
void gameShutdown();
