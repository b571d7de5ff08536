#include "Difficulty.h"

namespace leveltools {

Difficulty difficultyOf(const CheckReport& report, const TimedScript& script) {
    return {script.tapCount(), report.turnsInFlight, report.encounters};
}

} // namespace leveltools
