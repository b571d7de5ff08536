#include "shell/AnimatedLabel.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/scene/Sprite.h"
#include "shell_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using engine::TextHAlignment;
using engine::TextVAlignment;
using engine::Vec2;

class AnimatedLabelTest : public shelltest::StageTest {
protected:
    // Places the label at (512, 384), the middle of the 1024 x 768 stage. The layer owns it from
    // then on, so tests keep only a plain pointer.
    AnimatedLabel* addLabel(engine::Layer* layer, const std::string& text) {
        AnimatedLabel* label = AnimatedLabel::createWithTTF(
            text, "DejaVuSans.ttf", 80.0f, {}, TextHAlignment::CENTER, TextVAlignment::TOP);
        label->setPosition(512.0f, 384.0f);
        layer->addChild(label, 999);
        return label;
    }
    // Walks the indices until getLetter() gives null, so the size of the result is also the number
    // of letters.
    static std::vector<Vec2> letterPositions(const AnimatedLabel* label) {
        std::vector<Vec2> positions;
        for (int i = 0; label->getLetter(i) != nullptr; ++i) {
            positions.push_back(label->getLetter(i)->getPosition());
        }
        return positions;
    }
    bool logged(const std::string& line) {
        // Held in a local so that begin() and end() belong to the same list. The search needs the
        // whole line to match, not a part of it.
        const auto lines = director().getLog().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(AnimatedLabelTest, FactoryGivesNothingWithoutItsFont) {
    EXPECT_EQ(AnimatedLabel::createWithTTF("Goal!!", "missing.ttf", 80.0f, {},
                                           TextHAlignment::CENTER, TextVAlignment::TOP),
              nullptr);
    // An image in place of a font must fail in the same way as a missing file: with null, not with
    // a label that has no letters.
    EXPECT_EQ(AnimatedLabel::createWithTTF("Goal!!", "dot.png", 80.0f, {}, TextHAlignment::CENTER,
                                           TextVAlignment::TOP),
              nullptr);

    AnimatedLabel* label = AnimatedLabel::createWithTTF(
        "Goal!!", "DejaVuSans.ttf", 80.0f, {}, TextHAlignment::CENTER, TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Goal!!");
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
}

// Letter i starts falling 0.14 s x i after the call, falls for 1 s and lands where it stood.
TEST_F(AnimatedLabelTest, GoalLettersFallInOneAfterAnother) {
    engine::Layer* layer = runLayer();
    AnimatedLabel* label = addLabel(layer, "Goal!!");
    const std::vector<Vec2> resting = letterPositions(label);
    ASSERT_EQ(resting.size(), 6u);
    EXPECT_EQ(label->numLetters(), 6);

    label->animateInFlyInFromTop(0.7f);
    for (std::size_t i = 0; i < resting.size(); ++i) {
        EXPECT_FLOAT_EQ(label->getLetter(static_cast<int>(i))->getPositionY(),
                        resting[i].y + 768.0f);
    }

    // 0.15 s in: letters 0 and 1 have begun to fall, the rest still wait at the top.
    driver().advanceFrames(10);
    const std::vector<Vec2> early = letterPositions(label);
    EXPECT_LT(early[0].y, resting[0].y + 768.0f);
    EXPECT_LT(early[1].y, resting[1].y + 768.0f);
    for (std::size_t i = 2; i < early.size(); ++i) {
        EXPECT_FLOAT_EQ(early[i].y, resting[i].y + 768.0f) << "letter " << i;
    }

    // 1.65 s in: every letter but the last has landed.
    driver().advanceFrames(90);
    const std::vector<Vec2> late = letterPositions(label);
    for (std::size_t i = 0; i + 1 < late.size(); ++i) {
        EXPECT_NEAR(late[i].y, resting[i].y, 1e-3f) << "letter " << i;
    }
    EXPECT_GT(late[5].y, resting[5].y + 1e-3f);

    driver().advanceFrames(5);
    EXPECT_NEAR(letterPositions(label)[5].y, resting[5].y, 1e-3f);
    EXPECT_EQ(label->getParent(), layer);
}

TEST_F(AnimatedLabelTest, OneLetterIsRaisedButNeverFalls) {
    engine::Layer* layer = runLayer();
    AnimatedLabel* label = addLabel(layer, "G");
    EXPECT_EQ(label->numLetters(), 1);
    const float resting = label->getLetter(0)->getPositionY();

    label->animateInFlyInFromTop(0.7f);
    driver().advanceSeconds(2.0f);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), resting + 768.0f);
    EXPECT_TRUE(logged("AnimatedLabel - runActionOnAllSpritesSequentially() requires at least 2 "
                       "children to operate"));
}

TEST_F(AnimatedLabelTest, ScaledLabelRisesByTheScreenHeightOnScreen) {
    engine::Layer* layer = runLayer();
    AnimatedLabel* label = addLabel(layer, "Go");
    label->setScale(2.0f);
    const float resting = label->getLetter(1)->getPositionY();
    label->animateInFlyInFromTop(0.5f);
    // Letter positions are in the label's own units: 768 / 2 = 384, which the scale of 2 turns
    // back into 768 on screen.
    EXPECT_FLOAT_EQ(label->getLetter(1)->getPositionY(), resting + 384.0f);
}

TEST_F(AnimatedLabelTest, SequentialRunEndsWithCallbackAndRemoval) {
    engine::Layer* layer = runLayer();
    AnimatedLabel* label = addLabel(layer, "abc");
    int called = 0;
    // Three letters start at 0, 0.5 and 1.0 s and each moves for 0.5 s, so the run ends at 1.5 s.
    // The checks at 1.4 s and 1.6 s enclose that moment.
    label->runActionOnAllSpritesSequentially(engine::MoveBy::create(0.5f, {10.0f, 0.0f}), 1.0f,
                                             true, engine::CallFunc::create([&] { ++called; }));
    driver().advanceSeconds(1.4f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(label->getParent(), layer);
    driver().advanceSeconds(0.2f);
    EXPECT_EQ(called, 1);
    // The label has left its layer by now, so only the layer is asked and the label pointer is no
    // longer used.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

} // namespace
