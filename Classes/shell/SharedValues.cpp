/*
 * Holds the single definition of each shared value, with the setting a fresh run begins from.
 */
#include "shell/SharedValues.h"

std::int32_t WhichLevel = 0;
std::int32_t LevelCount = 0;
bool isSoundOn = true;
bool isMusicOn = true;
bool isPauseScreenOpen = false;
bool isIphone = false;
float I5Width = 0.0f;
float I5Height = 0.0f;
std::atomic<std::int32_t> zipFlag{0};
std::uint32_t score1 = 0;
std::uint32_t GearSound = 0;
std::uint32_t SparkSound = 0;
