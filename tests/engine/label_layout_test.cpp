/*
 * Checks a font's measuring and rendering, and the layout of text into letter cells, without a
 * director or a window. The tests open a font, pass it to layoutText and compare the cells with
 * what the same font measures, so few expectations rest on fixed pixel sizes. The y axis points
 * up: minY is the bottom of a cell and, without a box, the last line stands at 0.
 */
#include "engine/label/TextLayout.h"
#include "engine/label/TrueTypeFont.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kFontPath = std::string(KB_TEST_DATA_DIR) + "/DejaVuSans.ttf";

// A failed EXPECT does not stop the test, so null can come back; callers assert on the result
// before they use it.
std::unique_ptr<TrueTypeFont> openTestFont(float size = 40.0f) {
    std::string error;
    auto font = TrueTypeFont::open(kFontPath, size, error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

} // namespace

TEST(TrueTypeFont, MissingOrBogusFilesDoNotOpen) {
    std::string error;
    EXPECT_EQ(TrueTypeFont::open(std::string(KB_TEST_DATA_DIR) + "/no-such.ttf", 20, error),
              nullptr);
    EXPECT_FALSE(error.empty());
    // Cleared so that the message of the first failure cannot satisfy the second check.
    error.clear();
    EXPECT_EQ(TrueTypeFont::open(std::string(KB_TEST_DATA_DIR) + "/tiny.plist", 20, error),
              nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(TrueTypeFont, MeasuresAndRendersWithoutVideo) {
    const auto font = openTestFont();
    ASSERT_NE(font, nullptr);
    const Size goal = font->measure("Goal!!");
    // A loose bound: six characters at size 40 that average more than 10 units each.
    EXPECT_GT(goal.width, 60.0f);
    EXPECT_FLOAT_EQ(goal.height, font->height());
    EXPECT_GT(font->measure("WWW").width, font->measure("iii").width);
    EXPECT_GE(font->lineSkip(), font->height() - 1.0f);

    const auto glyph = font->render("G");
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(static_cast<float>(glyph->width), font->measure("G").width);
    EXPECT_EQ(static_cast<float>(glyph->height), font->height());
    // Four bytes per pixel and no padding between rows. This is an ASSERT because the loop below
    // reads up to i + 3.
    ASSERT_EQ(glyph->rgba.size(), static_cast<std::size_t>(glyph->width * glyph->height * 4));
    // White ink on a transparent ground.
    int inked = 0;
    // Each step is one pixel, with its alpha at i + 3. Pixels at or below 128 are skipped, so
    // faint edges do not count as ink.
    for (std::size_t i = 0; i < glyph->rgba.size(); i += 4) {
        if (glyph->rgba[i + 3] > 128) {
            ++inked;
            EXPECT_EQ(glyph->rgba[i], 255);
        }
    }
    // More ink than one full row but less than half the cell: neither a blank image nor a solid
    // block passes.
    EXPECT_GT(inked, glyph->width);
    EXPECT_LT(inked, glyph->width * glyph->height / 2);
    EXPECT_FALSE(font->render("").has_value());
}

TEST(TextLayout, SplitsUtf8IntoCharacters) {
    EXPECT_EQ(splitCharacters("Goal!!").size(), 6u);
    // Characters of one, two and three bytes in a row: six bytes give three entries.
    EXPECT_EQ(splitCharacters("a\xC3\xA9\xE2\x82\xAC"),
              (std::vector<std::string>{"a", "\xC3\xA9", "\xE2\x82\xAC"}));
    // A truncated sequence does not swallow what follows.
    EXPECT_EQ(splitCharacters("\xE2\x82x"), (std::vector<std::string>{"\xE2", "\x82", "x"}));
}

TEST(TextLayout, OneLineWithoutBoxIsAsLargeAsItsText) {
    const auto font = openTestFont();
    ASSERT_NE(font, nullptr);
    // The empty box means no fixed size, so the content size comes from the text.
    const TextLayout layout =
        layoutText("Go al", *font, {}, TextHAlignment::LEFT, TextVAlignment::TOP);
    EXPECT_EQ(layout.contentSize, font->measure("Go al"));
    ASSERT_EQ(layout.letters.size(), 5u);
    EXPECT_EQ(layout.letters[2].glyph, ""); // the space draws nothing but keeps its index
    EXPECT_EQ(layout.letters[3].glyph, "a");
    float previousRight = 0.0f;
    for (const LetterPlacement& letter : layout.letters) {
        EXPECT_NEAR(letter.cell.minX(), previousRight, 2.0f); // side by side, kerning aside
        EXPECT_FLOAT_EQ(letter.cell.minY(), 0.0f);
        EXPECT_FLOAT_EQ(letter.cell.size.height, font->height());
        previousRight = letter.cell.maxX();
    }
    EXPECT_NEAR(previousRight, layout.contentSize.width, 2.0f);
}

TEST(TextLayout, LinesBreakAtNewlines) {
    const auto font = openTestFont();
    ASSERT_NE(font, nullptr);
    const TextLayout layout =
        layoutText("ab\nc", *font, {}, TextHAlignment::RIGHT, TextVAlignment::TOP);
    // Two lines are one line skip plus the height of the last line, not two skips.
    EXPECT_FLOAT_EQ(layout.contentSize.height, font->lineSkip() + font->height());
    EXPECT_FLOAT_EQ(layout.contentSize.width, font->measure("ab").width);
    ASSERT_EQ(layout.letters.size(), 4u);
    // The newline keeps its place at index 2, so "c" is letter 3.
    const Rect& c = layout.letters[3].cell;
    EXPECT_FLOAT_EQ(c.minY(), 0.0f);
    EXPECT_FLOAT_EQ(layout.letters[0].cell.minY(), font->lineSkip());
    EXPECT_NEAR(c.maxX(), layout.contentSize.width, 0.01f); // right-aligned under "ab"
}

TEST(TextLayout, AlignsInsideABox) {
    const auto font = openTestFont();
    ASSERT_NE(font, nullptr);
    const Size box{400, 200};
    const Size text = font->measure("Hi");
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 origin; // bottom-left of the first letter
    };
    // The three pairs use each horizontal and each vertical alignment once. With y pointing up,
    // TOP puts the bottom of the text at 200 - text.height and BOTTOM puts it at 0.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, 200 - text.height}},
        {TextHAlignment::CENTER,
         TextVAlignment::CENTER,
         {(400 - text.width) / 2, (200 - text.height) / 2}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {400 - text.width, 0}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = layoutText("Hi", *font, box, c.h, c.v);
        // With a box given, the content size is the box, however small the text is.
        EXPECT_EQ(layout.contentSize, box);
        EXPECT_NEAR(layout.letters[0].cell.minX(), c.origin.x, 0.01f);
        EXPECT_NEAR(layout.letters[0].cell.minY(), c.origin.y, 0.01f);
    }
}

TEST(TextLayout, EmptyTextHasNoLetters) {
    const auto font = openTestFont();
    ASSERT_NE(font, nullptr);
    const TextLayout layout = layoutText("", *font, {}, TextHAlignment::LEFT, TextVAlignment::TOP);
    EXPECT_TRUE(layout.letters.empty());
    // Empty text has no height either; it does not count as one blank line.
    EXPECT_EQ(layout.contentSize, Size());
}
