/*
 * Checks labels as nodes: a label lays out its string with a font and carries a sprite for each
 * character, which can be moved on its own and is replaced when the string changes. Expected sizes
 * come from a font opened separately at the same size. Drawing is checked by running a frame and
 * reading the recorder's list, and missing fonts by counting the log lines that name them.
 */
#include "engine/label/Label.h"
#include "engine/scene/Sprite.h"

#include "media_stage.h"

using namespace engine;

namespace {

// Opens the font directly and not through a label, so the expected sizes do not depend on the code
// under test.
std::unique_ptr<TrueTypeFont> testFont(float size) {
    std::string error;
    return TrueTypeFont::open(std::string(KB_TEST_DATA_DIR) + "/DejaVuSans.ttf", size, error);
}

// Counts up to the first null, which is the answer for an index past the end. A space has to have
// a sprite as well, or the count would stop there.
int letterCount(const Label& label) {
    int count = 0;
    while (label.getLetter(count) != nullptr) {
        ++count;
    }
    return count;
}

} // namespace

using LabelNode = MediaStage;

TEST_F(LabelNode, GivesASpritePerLetterWhereItStands) {
    Label* label = Label::createWithTTF("Goal!!", "DejaVuSans.ttf", 40);
    ASSERT_NE(label, nullptr);
    const auto font = testFont(40);
    EXPECT_EQ(label->getContentSize(), font->measure("Goal!!"));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(letterCount(*label), 6);
    EXPECT_EQ(label->getStringLength(), 6);

    float x = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const Sprite* letter = label->getLetter(i);
        const std::string glyph = std::string("Goal!!").substr(static_cast<std::size_t>(i), 1);
        EXPECT_EQ(letter->getContentSize(), font->measure(glyph)) << i;
        // A letter's position is its centre, so it stands half its width to the right of the
        // widths summed so far. The tolerance of 2 leaves room for kerning, which that sum
        // ignores.
        EXPECT_NEAR(letter->getPositionX(), x + letter->getContentSize().width / 2, 2.0f) << i;
        EXPECT_FLOAT_EQ(letter->getPositionY(), label->getContentSize().height / 2) << i;
        x += letter->getContentSize().width;
    }
    EXPECT_EQ(label->getLetter(-1), nullptr);
}

TEST_F(LabelNode, DrawsEachLetterAndMovingOneMovesItsGlyph) {
    Label* label = Label::createWithTTF("A b", "DejaVuSans.ttf", 30);
    label->setPosition(300, 200);
    label->setColor({10, 20, 30});
    scene->addChild(label);
    director->mainLoop(1.0f / 60.0f);
    ASSERT_EQ(recorder->draws.size(), 2u); // the space draws nothing
    // The image of one fixed glyph point: comparing it across two frames gives the distance the
    // glyph moved.
    const Vec2 before = recorder->draws[1].toWorld.apply({0, 0});
    EXPECT_EQ(recorder->draws[1].tint.r, 10);
    EXPECT_EQ(recorder->draws[1].tint.b, 30);

    // Letters are counted with the space and draws without it, so "b" is letter 2 but draw 1.
    Sprite* b = label->getLetter(2);
    b->setPosition(b->getPosition() + Vec2(0, 100));
    // The recorder empties its list at the start of a frame, so draws[1] below belongs to this
    // frame.
    director->mainLoop(1.0f / 60.0f);
    const Vec2 after = recorder->draws[1].toWorld.apply({0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y + 100, 1e-3f);
}

TEST_F(LabelNode, NewTextRebuildsTheLettersAndKeepsTheColour) {
    Label* label = Label::createWithTTF("Tap To Rotate.", "DejaVuSans.ttf", 15);
    label->setColor({160, 51, 21});
    const Size before = label->getContentSize();
    label->setString("Tap To Shoot.");
    EXPECT_EQ(label->getString(), "Tap To Shoot.");
    EXPECT_EQ(label->getStringLength(), 13);
    // Exactly 13 children: the 14 sprites of the old string are gone, not merely added to.
    EXPECT_EQ(label->getChildrenCount(), 13u);
    EXPECT_LT(label->getContentSize().width, before.width);
    // The colour was set on the label before the new text, so the rebuilt letters have to take it
    // from the label.
    EXPECT_EQ(label->getLetter(0)->getColor(), (Color3B{160, 51, 21}));
}

TEST_F(LabelNode, BoxSizeAndAlignmentPlaceTheText) {
    Label* label = Label::createWithTTF("Hi", "DejaVuSans.ttf", 20, {200, 100},
                                        TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    const Size text = testFont(20)->measure("Hi");
    const Sprite* h = label->getLetter(0);
    // Half the width is taken off because the position is the letter's centre; the result is the
    // left edge of the centred text.
    EXPECT_NEAR(h->getPositionX() - h->getContentSize().width / 2, (200 - text.width) / 2, 0.01f);
    EXPECT_FLOAT_EQ(h->getPositionY(), text.height / 2);
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    // The letter is fetched anew instead of through h, so the check holds whether or not aligning
    // replaces the sprites.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), 100 - text.height / 2);
}

TEST_F(LabelNode, MissingFontGivesAnEmptyLabelOrNull) {
    Label* empty = Label::createWithTTF("Goal!!", "COUTURE-BOLD.TTF", 80);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getLetter(0), nullptr);
    EXPECT_EQ(empty->getString(), "Goal!!");
    // Checked before the calls below, so the count covers the first attempt alone.
    EXPECT_EQ(logLinesWith("COUTURE-BOLD.TTF"), 1u);

    // Where createWithTTF gives a label that has its string but no letters, this variant gives
    // null, so a caller can try another font.
    EXPECT_EQ(Label::tryCreateWithTTF("Goal!!", "COUTURE-BOLD.TTF", 80), nullptr);
    // A file that is there but is no font is refused the same way.
    EXPECT_EQ(Label::tryCreateWithTTF("Goal!!", "tiny.plist", 80), nullptr);
    EXPECT_NE(Label::tryCreateWithTTF("Goal!!", "DejaVuSans.ttf", 80), nullptr);
}

TEST_F(LabelNode, SystemFontIsTheNamedTtfOnTheSearchPaths) {
    Label* found = Label::createWithSystemFont("Loading...", "DejaVuSans", 50);
    EXPECT_EQ(found->getContentSize(), testFont(50)->measure("Loading..."));
    EXPECT_EQ(logLinesWith("DejaVuSans"), 0u);

    // The given name gets ".ttf" added and is looked up as a file, so the log names the file and
    // not the font.
    Label* missing = Label::createWithSystemFont("Loading...", "Arial", 50);
    EXPECT_EQ(missing->getContentSize(), Size());
    EXPECT_EQ(logLinesWith("Arial.ttf"), 1u);
}
