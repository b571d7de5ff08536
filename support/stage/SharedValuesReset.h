#pragma once

#include "shell/SharedValues.h"

namespace support {

// The values a fresh run of the game starts with.
inline void resetSharedValues() {
    WhichLevel = 0;
    LevelCount = 0;
    isSoundOn = true;
    isMusicOn = true;
    isPauseScreenOpen = false;
    isIphone = false;
    I5Width = 0.0f;
    I5Height = 0.0f;
    zipFlag.store(0);
    score1 = 0;
    GearSound = 0;
    SparkSound = 0;
}

// The fresh run's values as start-up leaves them on a wide phone in landscape.
inline void startAsWidePhone() {
    resetSharedValues();
    isIphone = true;
    I5Width = 168.0f;
}

} // namespace support
