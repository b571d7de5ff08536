// The tutorial's scene: the play scene's inventory on the lesson's fixed layout, with the
// guidance label and the blinking hand, and nothing taken from the level number but the
// heads-up display's.

#include "tutorial_fixture.h"

#include "engine/label/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <string>

using namespace playtest;
using namespace tutorialtest;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Returns the text of the first direct child that is a label other than tutorialLabel, so a
// further label added to the layer ahead of the number would be picked up instead. The cast to
// OneTimeHelp is unchecked: pass a layer of that type or one derived from it.
std::string levelNumberOf(const Game* layer) {
    for (const Node* child : layer->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label != nullptr && label != static_cast<const OneTimeHelp*>(layer)->tutorialLabel) {
            return label->getString();
        }
    }
    // No label found. The empty text differs from each expected number, so the comparison in the
    // caller fails instead of passing unnoticed.
    return {};
}

// Counts direct children only. A sprite nested inside another child does not add to the result.
std::size_t countImage(const Game* layer, const std::string& image) {
    const auto& children = layer->getChildren();
    return static_cast<std::size_t>(
        std::count_if(children.begin(), children.end(),
                      [&](const Node* child) { return imageOf(child) == image; }));
}

} // namespace

TEST_F(TutorialTest, LessonLayoutWithItsGuidance) {
    const OneTimeHelp* tutorial = buildTutorial();

    // Ball and first player share x 375, and player and goal share y 488, so the lesson's layout
    // is a right angle with the player at its corner. The first star lies on the upright leg,
    // between y 120 and 488, and the other two on the level leg, between x 375 and 900. Moving one
    // piece means moving the others on its leg.
    EXPECT_EQ(tutorial->ball->getPosition(), (Vec2{375.0f, 120.0f}));
    EXPECT_EQ(tutorial->players[0]->getPosition(), (Vec2{375.0f, 488.0f}));
    EXPECT_FLOAT_EQ(tutorial->players[0]->getRotation(), 315.0f);
    EXPECT_FLOAT_EQ(tutorial->playerShadows[0]->getRotation(), 315.0f);
    EXPECT_EQ(tutorial->playerHitAreas[0]->getPosition(), (Vec2{375.0f, 488.0f}));
    EXPECT_EQ(tutorial->goal->getPosition(), (Vec2{900.0f, 488.0f}));
    const Vec2 stars[3] = {{375.0f, 274.0f}, {531.0f, 488.0f}, {700.0f, 488.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tutorial->stars[i]->getPosition(), stars[i]) << i;
    }
    // Index 0 is the lesson's one player in play; the remaining seven have to be parked.
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_TRUE(isParked(tutorial->players[i])) << i;
    }

    // ASSERT, because the lines after it dereference the pointer. The label sits 22 left of the
    // player and 100 above it: 375 - 22 = 353 and 488 + 100 = 588.
    ASSERT_NE(tutorial->tutorialLabel, nullptr);
    EXPECT_EQ(tutorial->tutorialLabel->getString(), "Tap To Rotate.");
    EXPECT_EQ(tutorial->tutorialLabel->getPosition(), (Vec2{353.0f, 588.0f}));
    EXPECT_FLOAT_EQ(tutorial->tutorialLabel->getFontSize(), 15.0f);
    EXPECT_EQ(tutorial->tutorialLabel->getColor(), engine::colors::white);
    EXPECT_EQ(tutorial->tutorialLabel->getLocalZOrder(), 100);
    EXPECT_EQ(tutorial->tutorialLabel->getTag(), 0);

    ASSERT_NE(tutorial->handPointer, nullptr);
    EXPECT_EQ(imageOf(tutorial->handPointer), "hand.png");
    // The player's position moved by 30 right and 30 down: 375 + 30 = 405 and 488 - 30 = 458. The
    // hand's order of 99 is one below the label's 100.
    EXPECT_EQ(tutorial->handPointer->getPosition(), (Vec2{405.0f, 458.0f}));
    EXPECT_EQ(tutorial->handPointer->getLocalZOrder(), 99);
    EXPECT_EQ(tutorial->handPointer->getTag(), 0);

    // No goal ball: the ball itself stays in view at the goal. The ball and its two probes
    // are the only ball images.
    EXPECT_EQ(tutorial->goalBall, nullptr);
    EXPECT_EQ(countImage(tutorial, "ball.png"), 3u);

    EXPECT_EQ(tutorial->rotateTapCount, 0);
    EXPECT_FALSE(tutorial->ballShot);
    EXPECT_FLOAT_EQ(tutorial->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(tutorial->getScaleY(), 1.0f);
    // An earlier play scene's pause overlay may have left the flag set.
    EXPECT_FALSE(isPauseScreenOpen);
}

// Levels with a help page, a turned goal, gears or another launch direction change nothing but
// the number shown.
TEST_F(TutorialTest, NothingButTheLevelNumberFollowsWhichLevel) {
    // The number is padded with zeros to three digits, so 8 gives 008, while 151 already fills
    // them.
    const struct {
        int whichLevel;
        const char* number;
    } cases[] = {{1, "001"}, {8, "008"}, {46, "046"}, {4, "004"}, {151, "151"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whichLevel);
        const OneTimeHelp* tutorial = buildTutorial(c.whichLevel);
        EXPECT_EQ(levelNumberOf(tutorial), c.number);
        EXPECT_EQ(imageOf(tutorial->launchHint), "candy_dot.png");
        // Straight above the ball, 160 - 120 = 40 away, whichever level is passed in.
        EXPECT_EQ(tutorial->launchHint->getPosition(), (Vec2{375.0f, 160.0f}));
        EXPECT_TRUE(tutorial->launchHint->isVisible());
        for (const Sprite* piece :
             {tutorial->goal, tutorial->goalShadow, tutorial->goalLock, tutorial->goalLockShadow}) {
            EXPECT_FLOAT_EQ(piece->getRotation(), 0.0f) << imageOf(piece);
        }
        EXPECT_EQ(tutorial->helpImage, nullptr);
        EXPECT_EQ(tutorial->helpBackground, nullptr);
        EXPECT_FALSE(tutorial->helpShown);
        EXPECT_EQ(tutorial->gear1, nullptr);
        EXPECT_EQ(tutorial->gear2, nullptr);
        EXPECT_EQ(tutorial->ball->getPosition(), (Vec2{375.0f, 120.0f}));
        // Every hazard stays out of play.
        for (const Sprite* piece :
             {tutorial->opponents[0], tutorial->obstacles[0], tutorial->block1, tutorial->block2,
              tutorial->key, tutorial->magnet, tutorial->blocker, tutorial->gateOpen,
              tutorial->toggleSwitch, tutorial->keyPickupArea, tutorial->starAltArea1}) {
            EXPECT_TRUE(isParked(piece)) << imageOf(piece);
        }
    }
}

TEST_F(TutorialTest, HandBlinksThreeTimesASecond) {
    const OneTimeHelp* tutorial = runTutorial();
    int shown = 0;
    // Read before the first frame, so a hand that starts out visible is not counted as having just
    // appeared.
    bool wasVisible = tutorial->handPointer->isVisible();
    for (int frame = 0; frame < 60; ++frame) {
        driver().advanceFrames(1);
        const bool visible = tutorial->handPointer->isVisible();
        // Counts changes from hidden to visible, not visible frames. With an even blink of 20
        // frames a cycle, 60 frames hold three such changes wherever in the cycle the count
        // begins.
        shown += (!wasVisible && visible) ? 1 : 0;
        wasVisible = visible;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(tutorial->handPointer->getPosition(), (Vec2{405.0f, 458.0f}));
}
