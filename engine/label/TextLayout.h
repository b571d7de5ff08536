#pragma once

#include "engine/label/TextAlignment.h"
#include "engine/label/TrueTypeFont.h"
#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace engine {

// Where one character of the text stands: its cell in the label's space (origin bottom-left),
// as wide as its advance and as tall as a line. Spaces and line breaks have an empty glyph.
struct LetterPlacement {
    std::string glyph; // the character as UTF-8; empty when nothing is drawn
    Rect cell;
};

struct TextLayout {
    Size contentSize;
    std::vector<LetterPlacement> letters; // one per character of the text, in order
};

// Splits UTF-8 text into its characters, each still UTF-8; a broken byte stands for itself.
std::vector<std::string> splitCharacters(const std::string& utf8);

// Lays the text out in lines broken at '\n'. A box dimension of 0 takes the text's own extent;
// otherwise the lines are aligned inside the box (they are not wrapped).
TextLayout layoutText(const std::string& utf8, const TrueTypeFont& font, Size box,
                      TextHAlignment horizontal, TextVAlignment vertical);

} // namespace engine
