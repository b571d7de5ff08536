#pragma once

#include "engine/math/Size.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

// Straight RGBA pixels, 8 bits a channel, rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// One TrueType face opened at one size. Needs no video: the font library works on its own, and
// each open font keeps it initialised.
class TrueTypeFont {
public:
    // Nothing when the file cannot be opened as a font; `error` then says why.
    static std::unique_ptr<TrueTypeFont> open(const std::string& path, float size,
                                              std::string& error);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The advance of a run of UTF-8 text (kerning included) by the font's height.
    Size measure(const std::string& utf8) const;
    // Distance from one baseline to the next.
    float lineSkip() const;
    // Height of one line of glyphs, ascent plus descent.
    float height() const;
    // The text in white on transparent, one line; nothing for text with no width.
    std::optional<GlyphImage> render(const std::string& utf8) const;

private:
    struct OpenedFont {
        _TTF_Font* font;
    };

public:
    explicit TrueTypeFont(OpenedFont opened) : font_(opened.font) {}

private:
    _TTF_Font* font_;
};

} // namespace engine
