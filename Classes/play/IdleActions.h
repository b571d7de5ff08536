#pragma once

namespace engine {
class RepeatForever;
}

// The endless idle motions of the pieces, from the moment the scene starts running. A piece and
// its shadow each get their own copy in the same set-up, so they move in step.

// Every 2 s the magnet squashes to half its height and springs back past its size.
engine::RepeatForever* createMagnetSquash();

// The waiting ball breathes until the shot stops it.
engine::RepeatForever* createBallPulse();

// Stars and the key rock 25 degrees to either side.
engine::RepeatForever* createPickupWobble();
