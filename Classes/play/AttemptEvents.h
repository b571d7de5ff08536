#pragma once

#include "play/Direction.h"

#include "engine/math/Vec2.h"

#include <optional>

// How an attempt ends, as the rule that ends it sees it.
enum class AttemptEnd { Goal, Crash, Blast, Lost };

// What happens in an attempt, told by the play scene's own rules at the moment each one acts, so
// that whoever follows an attempt (the level tools) hears it from the rules instead of reading it
// back from bodies and positions. The game itself does not listen. Each event is told during the
// frame its rule acts in, before the frame is drawn.
class AttemptEvents {
public:
    virtual ~AttemptEvents() = default;

    // A player's rule has answered the ball: turned it, sent it back, or (a ball without one of
    // the four headings, `arrived` none) left its velocity alone. While the bounce lock holds
    // the rule does nothing and tells nothing.
    virtual void ballMetPlayer(int player, std::optional<Direction> arrived) = 0;
    // Likewise sent back by an obstacle, by the closed gate, or by a block, the goal lock or the
    // solid blocker (the piece whose body it met stands at `pieceAt`).
    virtual void ballMetObstacle(int obstacle) = 0;
    virtual void ballMetGate() = 0;
    virtual void ballMetBlock(engine::Vec2 pieceAt) = 0;

    virtual void starCollected(int star) = 0;
    virtual void keyCollected() = 0;
    virtual void magnetCollected() = 0;
    // The gate opens when the toggle turns on and closes when it turns off.
    virtual void toggleFlipped(bool on) = 0;

    virtual void attemptEnded(AttemptEnd end) = 0;
};

// Where nobody listens, nothing is told.
template <typename Event> void tell(AttemptEvents* listener, const Event& event) {
    if (listener != nullptr) {
        event(*listener);
    }
}
