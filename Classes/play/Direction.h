#pragma once

// The four ways the ball travels: a level's shot sends it one of them (`LaunchDirection`), and
// every bounce and turn after that gives it another. A ball at rest, or one whose velocity is
// none of the four exact speeds, has none.
enum class Direction { Up, Down, Left, Right };
