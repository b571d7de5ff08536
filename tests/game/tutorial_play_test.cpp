// Guided play: the player turns exactly twice, then the ball can be shot, always straight up;
// the lesson's one path collects the three stars and ends at the goal with the ball in view,
// and the win screen of level 1 follows.

#include "tutorial_fixture.h"

#include "screens/GameOver.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/label/Label.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

using namespace playtest;
using namespace tutorialtest;
using engine::Vec2;

namespace {

class GuidedPlayTest : public TutorialTest {
protected:
    // A tap on a point of the layer, delivered at the start of the next frame, and the frame in
    // which a turn it started lands.
    void tapAt(const OneTimeHelp* tutorial, Vec2 layerPoint) {
        driver().tap(tutorial->convertToWorldSpace(layerPoint));
        driver().advanceFrames(2);
    }
    // The handler's own answer for a touch at a point of the layer.
    static bool answerFor(OneTimeHelp* tutorial, Vec2 layerPoint) {
        const Vec2 world = tutorial->convertToWorldSpace(layerPoint);
        engine::Touch touch(0, {}, world, world);
        return tutorial->HandleTouchBegan(&touch, nullptr);
    }
    int effectsPlayed(const std::string& file) {
        int count = 0;
        for (const auto& event : audio().eventsOfKind(engine::AudioEventKind::PlayEffect)) {
            count += event.file == file ? 1 : 0;
        }
        return count;
    }
    static const engine::Node* runningLayer() {
        const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene == nullptr || scene->getChildren().empty() ? nullptr
                                                                : scene->getChildren().front();
    }
};

} // namespace

TEST_F(GuidedPlayTest, TwoTurnsAndTheShotWinTheLessonWithThreeStars) {
    OneTimeHelp* tutorial = runTutorial();
    const Vec2 player = tutorial->players[0]->getPosition();

    tapAt(tutorial, player);
    EXPECT_EQ(tutorial->rotateTapCount, 1);
    EXPECT_FLOAT_EQ(tutorial->players[0]->getRotation(), 405.0f);
    EXPECT_FLOAT_EQ(tutorial->playerShadows[0]->getRotation(), 405.0f);
    EXPECT_EQ(tutorial->tutorialLabel->getString(), "Tap To Rotate.");
    EXPECT_EQ(tutorial->handPointer->getPosition(), (Vec2{405.0f, 458.0f}));
    EXPECT_EQ(effectsPlayed("button_click.mp3"), 1);

    tapAt(tutorial, player);
    EXPECT_EQ(tutorial->rotateTapCount, 2);
    EXPECT_FLOAT_EQ(tutorial->players[0]->getRotation(), 135.0f);
    EXPECT_FLOAT_EQ(tutorial->playerShadows[0]->getRotation(), 135.0f);
    EXPECT_EQ(tutorial->players[0]->getOpacity(), 254);
    EXPECT_EQ(tutorial->tutorialLabel->getString(), "Tap To Shoot.");
    EXPECT_EQ(tutorial->tutorialLabel->getPosition(), (Vec2{520.0f, 122.0f}));
    EXPECT_EQ(tutorial->handPointer->getPosition(), (Vec2{395.0f, 100.0f}));
    EXPECT_EQ(tutorial->handPointer->getNumberOfRunningActions(), 1u) << "still blinking";

    tapAt(tutorial, tutorial->ball->getPosition());
    EXPECT_TRUE(tutorial->ballShot);
    EXPECT_EQ(tutorial->ball->getPhysicsBody()->getVelocity(), (Vec2{0.0f, 400.0f}));
    EXPECT_FALSE(tutorial->tutorialLabel->isVisible());
    EXPECT_FALSE(tutorial->launchHint->isVisible());
    EXPECT_EQ(tutorial->handPointer->getPosition(), (Vec2{100000.0f, 100000.0f}));
    EXPECT_EQ(tutorial->handPointer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(effectsPlayed("ev_ball_shot.mp3"), 1);

    // Up 368 units to the player, right 525 to the goal: under 2.5 s at 400 units a second.
    int frames = 0;
    while (tutorial->ball->getLocalZOrder() != 0 && frames < 180) {
        driver().advanceFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 180) << "the ball never reached the goal";
    driver().advanceFrames(1);

    EXPECT_EQ(tutorial->starsCollected, 3u);
    EXPECT_EQ(tutorial->ball->getPosition(), tutorial->goal->getPosition() + Vec2(150.0f, 60.0f));
    EXPECT_EQ(tutorial->ball->getPosition(), (Vec2{1050.0f, 548.0f}));
    EXPECT_TRUE(tutorial->ball->isVisible());
    EXPECT_EQ(tutorial->ball->getOpacity(), 255);
    EXPECT_EQ(tutorial->ball->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_EQ(tutorial->goal->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_TRUE(tutorial->confettiAnimation->isVisible());
    EXPECT_EQ(effectsPlayed("word complite win sound.mp3"), 1);

    // The win screen of level 1, 2.5 s after the goal, through a 0.5 s fade.
    driver().advanceSeconds(2.4f);
    EXPECT_EQ(dynamic_cast<const GameOver*>(runningLayer()), nullptr) << "too early";
    driver().advanceSeconds(0.8f);
    EXPECT_NE(dynamic_cast<const GameOver*>(runningLayer()), nullptr);
    EXPECT_EQ(score1, 3u);
    EXPECT_TRUE(engine::Director::getInstance()->getKeyValueStore().getBoolForKey("UnlockLevel2"));
    EXPECT_EQ(WhichLevel, 1);
}

// Every touch is claimed, whatever it meets and whether or not it does anything.
TEST_F(GuidedPlayTest, RefusedTouchesChangeNothingAndAreClaimed) {
    OneTimeHelp* tutorial = runTutorial();
    const Vec2 player = tutorial->players[0]->getPosition();
    const Vec2 ball = tutorial->ball->getPosition();
    const Vec2 pause = tutorial->pauseButton->getPosition();

    // The ball before any turn, and after only one.
    for (int turns = 0; turns < 2; ++turns) {
        SCOPED_TRACE(turns);
        EXPECT_TRUE(answerFor(tutorial, ball));
        driver().advanceFrames(1);
        EXPECT_FALSE(tutorial->ballShot);
        EXPECT_EQ(tutorial->ball->getPhysicsBody()->getVelocity(), (Vec2{0.0f, 0.0f}));
        EXPECT_TRUE(tutorial->launchHint->isVisible());
        EXPECT_EQ(effectsPlayed("ev_ball_shot.mp3"), 0);
        tapAt(tutorial, player);
    }
    ASSERT_EQ(tutorial->rotateTapCount, 2);

    // A third turn: the player is locked.
    EXPECT_TRUE(answerFor(tutorial, player));
    driver().advanceFrames(2);
    EXPECT_EQ(tutorial->rotateTapCount, 2);
    EXPECT_FLOAT_EQ(tutorial->players[0]->getRotation(), 135.0f);
    EXPECT_EQ(effectsPlayed("button_click.mp3"), 2);

    // The pause button is drawn but opens nothing and makes no sound.
    const std::size_t children = tutorial->getChildrenCount();
    const std::size_t sounds = audio().eventsOfKind(engine::AudioEventKind::PlayEffect).size();
    EXPECT_TRUE(answerFor(tutorial, pause));
    driver().advanceFrames(2);
    EXPECT_FALSE(isPauseScreenOpen);
    EXPECT_EQ(tutorial->getChildrenCount(), children);
    EXPECT_EQ(audio().eventsOfKind(engine::AudioEventKind::PlayEffect).size(), sounds);

    // A touch that meets nothing.
    EXPECT_TRUE(answerFor(tutorial, {60.0f, 400.0f}));

    // Once shot, the ball cannot be shot again.
    EXPECT_TRUE(answerFor(tutorial, ball));
    driver().advanceFrames(1);
    EXPECT_TRUE(answerFor(tutorial, tutorial->ball->getPosition()));
    EXPECT_EQ(effectsPlayed("ev_ball_shot.mp3"), 1);
}
