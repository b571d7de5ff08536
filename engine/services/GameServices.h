#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The plug-in kit's game services: a signed-in player and named leaderboards. Calls report
// nothing back; a failed sign-in or a lost submission is the kit's business.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void init() = 0;
    virtual void signIn(bool interactive) = 0;
    virtual void submitScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void showLeaderboards() = 0;
};

} // namespace engine
