// Whole attempts played by the taps a player would make, from the shot to the result screen.

#include "rules_fixture.h"

#include "screens/GameOver.h"
#include "screens/GameOverPopUp.h"

namespace rulestest {
namespace {

using engine::Vec2;

class Playthrough : public RulesTest {};

// Level 1: the ball goes up into a player standing at 315, which sends it back; two quarter
// turns put it at 135, which turns the ball right along the row of stars into the goal.
TEST_F(Playthrough, LevelOneWonWithThreeStars) {
    Game* game = startLevel(1);
    tapOn(game->players[0]);
    tapOn(game->players[0]);
    EXPECT_EQ(game->players[0]->getRotation(), 135.0f);
    EXPECT_EQ(game->playerShadows[0]->getRotation(), 135.0f);
    tapOn(game->ball);
    EXPECT_TRUE(game->ballShot);
    EXPECT_EQ(velocityOf(game), game->velocityUp);

    ASSERT_TRUE(runUntil([&] { return runningLayer<GameOver>() != nullptr; }));
    EXPECT_EQ(score1, 3u);
    EXPECT_EQ(store().getIntegerForKey("LevelNo1"), 3);
    EXPECT_TRUE(store().getBoolForKey("ThreeStarLevelNo1"));
    EXPECT_TRUE(store().getBoolForKey("UnlockLevel2"));
    EXPECT_FALSE(store().getBoolForKey("TowStarLevelNo1"));
    // Straight into the level, so level 2 is the only level marked open.
    EXPECT_EQ(kit().submissions(),
              (std::vector<platform::ScoreSubmission>{{"ldb1", 3}, {"ldb2", 1}}));
}

// Level 8 opens with its help page. The ball is shot right into block 2, comes back left,
// goes up and down through player 0 and is sent right again; player 0 must be turned while the
// ball is away so that the ball's second pass from the right goes down to player 1 and the goal.
TEST_F(Playthrough, LevelEightNeedsATurnDuringTheFlight) {
    Game* game = startLevel(8);
    ASSERT_NE(game->helpImage, nullptr);
    ASSERT_TRUE(game->helpShown);
    tapOn(game->helpImage);
    EXPECT_FALSE(game->helpShown);

    for (int i = 0; i < 2; ++i) {
        tapOn(game->players[0]); // 225 -> 315 -> 405: a ball from the right goes up
    }
    tapOn(game->players[2]); // 225 -> 315: the ball from below is sent back down
    for (int i = 0; i < 3; ++i) {
        tapOn(game->players[1]); // 135 -> 225 -> 315 -> 405: a ball from above goes right
    }
    tapOn(game->ball);
    ASSERT_EQ(velocityOf(game), game->velocityRight);

    // Up to player 2, back down through player 0, which now sends it right.
    ASSERT_TRUE(runUntil([&] { return velocityOf(game) == game->velocityDown; }));
    ASSERT_TRUE(runUntil([&] { return velocityOf(game) == game->velocityRight; }));
    tapOn(game->players[0]); // 405 -> 135: the ball back from block 2 goes down
    EXPECT_EQ(game->players[0]->getRotation(), 135.0f);

    ASSERT_TRUE(runUntil([&] { return runningLayer<GameOver>() != nullptr; }));
    EXPECT_EQ(score1, 3u);
    EXPECT_TRUE(store().getBoolForKey("help1"));
    EXPECT_EQ(store().getIntegerForKey("LevelNo8"), 3);
    EXPECT_TRUE(store().getBoolForKey("UnlockLevel9"));
    EXPECT_EQ(kit().submissions(),
              (std::vector<platform::ScoreSubmission>{{"ldb1", 3}, {"ldb2", 1}}));
}

// Level 41 shoots down into a player that turns the ball left, into the first opponent.
TEST_F(Playthrough, CrashIntoAnOpponentEndsOnTheLosePopUpOneSecondLater) {
    Game* game = startLevel(41);
    tapOn(game->helpImage);
    tapOn(game->ball);
    ASSERT_TRUE(runUntil([&] { return timesPlayed("candy_crash.wav") > 0; }));
    const std::uint64_t crashFrame = frame();
    EXPECT_EQ(game->ball->getOpacity(), 0);
    EXPECT_EQ(velocityOf(game), Vec2{});
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    const Vec2 stoppedAt = game->ball->getPosition();
    runFrames(30);
    EXPECT_EQ(game->ball->getPosition(), stoppedAt);

    ASSERT_TRUE(runUntil([&] { return fading(); }));
    EXPECT_EQ(frame() - crashFrame, 60u);
    ASSERT_TRUE(runUntil([&] { return runningLayer<GameOverPopUp>() != nullptr; }, 40));
    EXPECT_EQ(timesPlayed("candy_crash.wav"), 1);
    for (const engine::AudioEvent& stop : stops()) {
        EXPECT_NE(stop.id, 0u); // only the whistle's own stop: the endings stop no effect
    }
    const std::vector<engine::KeyValueStore::Entry> entries = store().entries();
    ASSERT_EQ(entries.size(), 1u); // the help page's key alone
    EXPECT_EQ(entries[0].key, "help2");
}

// Level 1 shot without turning the player: the ball comes back down and leaves the play area,
// still flying, until the lose pop-up fades in 1.0 s later.
TEST_F(Playthrough, LostBallEndsOnTheLosePopUpOneSecondLater) {
    Game* game = startLevel(1);
    tapOn(game->ball);
    ASSERT_TRUE(runUntil([&] { return game->ballLost; }));
    const std::uint64_t lostFrame = frame();
    EXPECT_LT(game->ball->getPositionY(), -300.0f);
    EXPECT_EQ(timesPlayed("Candy_miss.mp3"), 1);
    EXPECT_EQ(game->starsCollected, 1u);
    const float lostAtY = game->ball->getPositionY();
    runFrames(30);
    EXPECT_LT(game->ball->getPositionY(), lostAtY - 150.0f);

    ASSERT_TRUE(runUntil([&] { return fading(); }));
    EXPECT_EQ(frame() - lostFrame, 60u);
    ASSERT_TRUE(runUntil([&] { return runningLayer<GameOverPopUp>() != nullptr; }, 40));
    EXPECT_EQ(timesPlayed("Candy_miss.mp3"), 1);
    EXPECT_TRUE(store().entries().empty());
}

// The goal shows "Goal!!" and the confetti; the win screen fades in through black 2.5 s later.
TEST_F(Playthrough, WinScreenFollowsTheGoalAfterTwoAndAHalfSeconds) {
    Game* game = startLevel(1);
    tapOn(game->players[0]);
    tapOn(game->players[0]);
    tapOn(game->ball);
    ASSERT_TRUE(runUntil([&] { return game->goalBall->isVisible(); }));
    const std::uint64_t goalFrame = frame();
    EXPECT_EQ(timesPlayed("word complite win sound.mp3"), 1);
    ASSERT_TRUE(runUntil([&] { return fading(); }));
    EXPECT_EQ(frame() - goalFrame, 150u);
    EXPECT_EQ(timesPlayed("victory.mp3"), 1);
    const auto* fade =
        dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_NE(dynamic_cast<GameOver*>(fade->getInScene()->getChildren().front()), nullptr);
}

} // namespace
} // namespace rulestest
