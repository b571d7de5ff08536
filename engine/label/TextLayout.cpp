/*
 * Turns a UTF-8 string into one placement per character, in text order. The text is split into
 * characters and then into lines that carry their measured widths; the widest line and the stacked
 * line heights give the content size wherever the box leaves a dimension at 0. Lines are placed
 * from the top down with y growing upward, and a character's x comes from measuring the text
 * before it on its line.
 */
#include "engine/label/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Reads the length from the high bits of the lead byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte, or 0xF8 and above, gives 1, so the caller still moves forward.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool drawsNothing(const std::string& character) {
    return character == " " || character == "\t" || character == "\n" || character == "\r";
}

struct Line {
    std::vector<std::string> characters;
    float width = 0.0f;
};

// Starts with one line and closes the last one after the loop, so "a\n" gives two lines, the
// second empty. A break stays as the last character of its line but is left out of the measured
// width.
std::vector<Line> splitLines(const std::vector<std::string>& characters, const TrueTypeFont& font) {
    std::vector<Line> lines(1);
    std::string text;
    const auto finish = [&] { lines.back().width = font.measure(text).width; };
    for (const std::string& character : characters) {
        lines.back().characters.push_back(character);
        if (character == "\n") {
            finish();
            text.clear();
            lines.emplace_back();
        } else {
            text += character;
        }
    }
    finish();
    return lines;
}

// In a box 100 wide, a line of 40 starts at 0, 30 or 60. A line of 140 centred there starts at -20
// and sticks out equally on both sides.
float lineStart(TextHAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
    case TextHAlignment::LEFT:
        return 0.0f;
    case TextHAlignment::CENTER:
        return (boxWidth - lineWidth) / 2.0f;
    case TextHAlignment::RIGHT:
        return boxWidth - lineWidth;
    }
    return 0.0f;
}

// Gives the y of the block's top edge: in a box 100 high, a block of 40 has its top at 100, 70 or
// 40.
float blockTop(TextVAlignment alignment, float boxHeight, float blockHeight) {
    switch (alignment) {
    case TextVAlignment::TOP:
        return boxHeight;
    case TextVAlignment::CENTER:
        return (boxHeight + blockHeight) / 2.0f;
    case TextVAlignment::BOTTOM:
        return blockHeight;
    }
    return boxHeight;
}

} // namespace

std::vector<std::string> splitCharacters(const std::string& utf8) {
    std::vector<std::string> characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[i]));
        // The bounds test must come first, or a sequence cut off by the end of the text would send
        // the iterators past it.
        if (i + length > utf8.size() ||
            !std::all_of(utf8.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         utf8.begin() + static_cast<std::ptrdiff_t>(i + length),
                         [](char c) { return isContinuation(static_cast<unsigned char>(c)); })) {
            length = 1;
        }
        characters.push_back(utf8.substr(i, length));
        i += length;
    }
    return characters;
}

TextLayout layoutText(const std::string& utf8, const TrueTypeFont& font, Size box,
                      TextHAlignment horizontal, TextVAlignment vertical) {
    TextLayout layout;
    if (utf8.empty()) {
        // No font measuring here: with no box the size is 0 by 0, not one line high.
        layout.contentSize = box;
        return layout;
    }
    const std::vector<Line> lines = splitLines(splitCharacters(utf8), font);
    float widest = 0.0f;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const float lineHeight = font.height();
    // Three lines with a skip of 20 and a height of 18 make 2 * 20 + 18 = 58.
    const float blockHeight = static_cast<float>(lines.size() - 1) * font.lineSkip() + lineHeight;
    layout.contentSize = {box.width > 0.0f ? box.width : widest,
                          box.height > 0.0f ? box.height : blockHeight};

    const float top = blockTop(vertical, layout.contentSize.height, blockHeight);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float lineTop = top - static_cast<float>(row) * font.lineSkip();
        const float left = lineStart(horizontal, layout.contentSize.width, line.width);
        std::string prefix;
        for (const std::string& character : line.characters) {
            // Measuring the run so far keeps kerning between neighbours.
            const float x = left + font.measure(prefix).width;
            const float width = character == "\n" ? 0.0f : font.measure(character).width;
            layout.letters.push_back({drawsNothing(character) ? std::string() : character,
                                      {x, lineTop - lineHeight, width, lineHeight}});
            prefix += character;
        }
    }
    return layout;
}

} // namespace engine
