#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <array>

// The facts about the play area and the levels shown in it that the play scene, the screens
// around it and the level tools all build on, stated once. Positions are design units.

// The design space the pieces of a level stand in.
inline constexpr float playAreaWidth = 1024.0f;
inline constexpr float playAreaHeight = 768.0f;
inline constexpr engine::Rect playArea{0.0f, 0.0f, playAreaWidth, playAreaHeight};

// The heads-up display covers the band above this height: a piece stays below it.
inline constexpr float headsUpDisplayBottom = 700.0f;

// Strictly inside, so that a position a record forgot to fill, (0, 0), does not pass.
constexpr bool insidePlayArea(engine::Vec2 p) {
    return p.x > 0.0f && p.x < playAreaWidth && p.y > 0.0f && p.y < playAreaHeight;
}

// Some records park a player far outside the play area instead of leaving it out: this high or
// more, or this far right.
inline constexpr float parkedPlayerMinHeight = 9470.0f;
inline constexpr float parkedPlayerFarRightX = 850000.0f;

constexpr bool isParkedPlayerPlace(engine::Vec2 p) {
    return p.y >= parkedPlayerMinHeight || p.x >= parkedPlayerFarRightX;
}

// On a wide screen every full screen squeezes its own layer horizontally about the window's
// centre, so that the 4:3 design fills the wider window without stretching its height.
inline constexpr float wideScreenSqueeze = 0.75f;
// The level selection squeezes a little less: its pages of buttons were laid out wider than the
// play area's pieces, and this is the squeeze they were drawn for.
inline constexpr float levelSelectionSqueeze = 0.77f;

// Where a point of a squeezed layer shows in the window; heights are unchanged.
constexpr engine::Vec2 squeezedOnScreen(engine::Vec2 layerPoint) {
    const float centre = playAreaWidth / 2.0f;
    return {centre + wideScreenSqueeze * (layerPoint.x - centre), layerPoint.y};
}

inline constexpr int levelCount = 150;
// The level selection shows the levels twelve to a page.
inline constexpr int levelsPerPage = 12;
inline constexpr int levelPageCount = (levelCount + levelsPerPage - 1) / levelsPerPage;

// The rotations a playable player takes, in the order its quarter turns go through them: 405,
// not 45, follows 315, and 135 follows 405.
inline constexpr std::array<float, 4> quarterTurnCycle = {135.0f, 225.0f, 315.0f, 405.0f};

// The rotation one tap gives a playable player; any other rotation is turned on by 90.
constexpr float nextQuarterTurn(float rotation) {
    return rotation == quarterTurnCycle.back() ? quarterTurnCycle.front() : rotation + 90.0f;
}
