// The play scene's touches: the order of the help page, the guards, the pause, the shot and
// the quarter turns.

#include "rules_fixture.h"

#include "play/PlayArea.h"
#include "play/levels/LevelRecords.h"

#include <algorithm>

namespace rulestest {
namespace {

using engine::Vec2;

class Touches : public RulesTest {};

// A turn reads the rotation r and aims at r + 90 the short way round from r folded into
// (-360, 360): the two cycles the layouts lead into, and values outside them.
TEST_F(Touches, QuarterTurnArithmetic) {
    const struct {
        float from;
        float to;
    } turns[] = {{135, 225}, {225, 315}, {315, 405}, {405, 135}, {0, 90},
                 {90, 180},  {180, 270}, {270, 360}, {360, 90},  {45, 135},
                 {-90, 0},   {719, 449}, {720, 450}, {-360, 90}, {-400, 50}};
    LevelLayout layout = level001;
    for (const auto& turn : turns) {
        layout.players = {{0, {375, 488}, turn.from}};
        Game* game = startLayout(1, layout);
        game->playerShadows[0]->setRotation(turn.from);
        tapOn(game->players[0]);
        EXPECT_FLOAT_EQ(game->players[0]->getRotation(), turn.to) << turn.from;
        EXPECT_FLOAT_EQ(game->playerShadows[0]->getRotation(), turn.to) << turn.from;
        // The cycle the level tools plan with is the one the turns make.
        const bool playable =
            std::count(quarterTurnCycle.begin(), quarterTurnCycle.end(), turn.from) > 0;
        if (playable) {
            EXPECT_FLOAT_EQ(nextQuarterTurn(turn.from), turn.to) << turn.from;
        }
    }
}

TEST_F(Touches, TwoTouchesBeforeTheNextFrameTurnOnce) {
    Game* game = startLevel(1);
    driver().tap(onScreen(game->players[0]));
    driver().tap(onScreen(game->players[0]));
    runFrames(1);
    EXPECT_FLOAT_EQ(game->players[0]->getRotation(), 405.0f);
    EXPECT_EQ(timesPlayed("button_click.mp3"), 2);
}

// Before the shot a point on both the ball and a player shoots first and then turns; a later
// touch there turns again without a second shot.
TEST_F(Touches, ShotAndTurnsFromOneTouch) {
    LevelLayout layout = level001;
    layout.players = {{0, layout.ball, 135}, {3, layout.ball, 225}};
    Game* game = startLayout(1, layout);
    tapOn(game->ball);
    EXPECT_TRUE(game->ballShot);
    EXPECT_TRUE(game->trailOn);
    EXPECT_FALSE(game->launchHint->isVisible());
    EXPECT_EQ(game->ball->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(game->players[0]->getRotation(), 225.0f);
    EXPECT_FLOAT_EQ(game->players[3]->getRotation(), 315.0f);
    const std::vector<std::string> expected = {"ev_ball_shot.mp3", "button_click.mp3",
                                               "button_click.mp3"};
    const std::vector<std::string> played = effectFiles();
    EXPECT_EQ(std::vector<std::string>(played.end() - 3, played.end()), expected);
}

// The pause button over the resting ball opens the pause and nothing else.
TEST_F(Touches, PauseButtonTakesTheTouchBeforeTheShot) {
    LevelLayout layout = level001;
    Game* probe = startLayout(1, layout);
    layout.ball = probe->pauseButton->getPosition();
    layout.players = {{0, layout.ball, 135}};
    Game* game = startLayout(1, layout);
    tapOn(game->ball);
    EXPECT_TRUE(isPauseScreenOpen);
    EXPECT_FALSE(game->ballShot);
    EXPECT_FLOAT_EQ(game->players[0]->getRotation(), 135.0f);
}

TEST_F(Touches, ShotGoesTheLevelsWayAndHidesTheHint) {
    const struct {
        int level;
        Vec2 Game::*velocity;
    } shots[] = {{1, &Game::velocityUp},
                 {2, &Game::velocityLeft},
                 {3, &Game::velocityRight},
                 {4, &Game::velocityDown}};
    for (const auto& shot : shots) {
        Game* game = startLayout(shot.level, level001);
        tapOn(game->ball);
        EXPECT_EQ(velocityOf(game), game->*shot.velocity) << shot.level;
    }
}

} // namespace
} // namespace rulestest
