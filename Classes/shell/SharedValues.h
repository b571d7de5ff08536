#pragma once

#include <atomic>
#include <cstdint>

// The facts the screens hand to each other. They start afresh with every run and are never
// stored; progress that outlives a run lives in the key-value store.

// The level being played, 1 to 150.
extern std::int32_t WhichLevel;
// The page the level selection shows, 0 to 12.
extern std::int32_t LevelCount;
// Muting works through the engine's volumes; these only choose the buttons' images.
extern bool isSoundOn;
extern bool isMusicOn;
extern bool isPauseScreenOpen;
// Wide-screen layout: every full screen squeezes its own layer horizontally while it is set.
extern bool isIphone;
// Edge items move outwards by I5Width in landscape; I5Height is the portrait offset.
extern float I5Width;
extern float I5Height;
// Set to 1 by the host's unpack callback, which may run on a thread of its own (stored with
// release order); the splash loads it with acquire order and puts it back to 0.
extern std::atomic<std::int32_t> zipFlag;
// Stars won in the level just completed, 0 to 3.
extern std::uint32_t score1;
// Effect ids handed to the stop-effect calls of the play scene's endings; they stay 0.
extern std::uint32_t GearSound;
extern std::uint32_t SparkSound;
