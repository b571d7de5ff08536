// The rules tell whoever follows an attempt what they do, as they do it: each bounce with the
// piece that made it, each piece collected, each flip of the toggle and the ending, once each
// and in the order they happen.

#include "rules_fixture.h"

#include "play/AttemptEvents.h"
#include "play/levels/LevelRecords.h"

#include "engine/physics/PhysicsContact.h"

namespace rulestest {
namespace {

using engine::Vec2;

std::string headingName(std::optional<Direction> heading) {
    if (!heading) {
        return "at rest";
    }
    switch (*heading) {
    case Direction::Up:
        return "going up";
    case Direction::Down:
        return "going down";
    case Direction::Right:
        return "going right";
    case Direction::Left:
        break;
    }
    return "going left";
}

std::string endName(AttemptEnd end) {
    switch (end) {
    case AttemptEnd::Goal:
        return "goal";
    case AttemptEnd::Crash:
        return "crash";
    case AttemptEnd::Blast:
        return "blast";
    case AttemptEnd::Lost:
        break;
    }
    return "lost";
}

class Recorder final : public AttemptEvents {
public:
    void ballMetPlayer(int player, std::optional<Direction> arrived) override {
        told.push_back("player " + std::to_string(player) + " " + headingName(arrived));
    }
    void ballMetObstacle(int obstacle) override {
        told.push_back("obstacle " + std::to_string(obstacle));
    }
    void ballMetGate() override { told.push_back("gate"); }
    void ballMetBlock(Vec2 pieceAt) override {
        told.push_back("block at " + std::to_string(static_cast<int>(pieceAt.x)) + ", " +
                       std::to_string(static_cast<int>(pieceAt.y)));
    }
    void starCollected(int star) override { told.push_back("star " + std::to_string(star)); }
    void keyCollected() override { told.push_back("key"); }
    void magnetCollected() override { told.push_back("magnet"); }
    void toggleFlipped(bool on) override { told.push_back(on ? "toggle on" : "toggle off"); }
    void attemptEnded(AttemptEnd end) override { told.push_back("end " + endName(end)); }

    std::vector<std::string> told;
};

class AttemptEventsTest : public RulesTest {
protected:
    Game* followed(Game* game) {
        game->attemptEvents = &recorder;
        return game;
    }
    bool contact(Game* game, const engine::Node* piece) {
        engine::PhysicsContact pair(game->ball->getPhysicsBody(), piece->getPhysicsBody());
        return game->HandleContactBegin(pair);
    }
    const std::vector<std::string>& told() const { return recorder.told; }

    Recorder recorder;
};

using Told = std::vector<std::string>;

// Level 66 played through: a quarter turn sends the ball up over the key and back into the goal.
TEST_F(AttemptEventsTest, AnAttemptIsToldInTheOrderItHappens) {
    Game* game = followed(startLevel(66));
    tapOn(game->helpImage);
    tapOn(game->players[0]); // 225 -> 315
    tapOn(game->ball);
    ASSERT_TRUE(runUntil([&] { return game->goalBall->isVisible(); }));
    EXPECT_EQ(told(), (Told{"player 0 going right", "key", "obstacle 0", "player 0 going down",
                            "star 2", "end goal"}));
}

TEST_F(AttemptEventsTest, EachContactRuleTellsWhatItDid) {
    Game* game = followed(startLevel(1));
    game->ball->getPhysicsBody()->setVelocity(game->velocityUp);
    game->players[0]->setRotation(135.0f);
    game->ball->setPosition({380.0f, 450.0f});
    contact(game, game->playerHitAreas[0]);
    contact(game, game->playerHitAreas[0]); // the lock holds: nothing done, nothing told
    contact(game, game->stars[2]);
    contact(game, game->starAltArea2); // the second area is the star itself
    contact(game, game->goal);
    EXPECT_EQ(told(), (Told{"player 0 going up", "star 2", "star 1", "end goal"}));
}

TEST_F(AttemptEventsTest, TheClosedGateTellsItsBounce) {
    Game* game = followed(startLevel(56));
    game->ball->getPhysicsBody()->setVelocity(game->velocityLeft);
    contact(game, game->gateOpen);
    EXPECT_EQ(told(), (Told{"gate"}));
}

TEST_F(AttemptEventsTest, TheFrameRulesTellTheToggleTheMagnetAndTheLoss) {
    LevelLayout layout = level001;
    layout.gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = layout.ball};
    layout.magnet = layout.ball;
    Game* game = followed(startLayout(1, layout));
    runFrames(40); // the toggle flips again once its half-second lock has run out
    game->ball->setPosition({0.0f, -400.0f});
    runFrames(1);
    EXPECT_EQ(told(), (Told{"magnet", "toggle on", "toggle off", "end lost"}));
}

} // namespace
} // namespace rulestest
