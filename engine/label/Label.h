#pragma once

#include "engine/label/TextAlignment.h"
#include "engine/label/TrueTypeFont.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// A TrueType text whose letters are separate sprites, so each can be moved, scaled or faded on
// its own. Its content size is the measured text (or the box, when one is set); like a sprite it
// is placed by its centre.
class Label : public Node {
public:
    // Null when the font file is not on the search paths or cannot be opened as a font.
    static Label* tryCreateWithTTF(const std::string& text, const std::string& fontFile,
                                   float fontSize, Size dimensions = {},
                                   TextHAlignment hAlignment = TextHAlignment::LEFT,
                                   TextVAlignment vAlignment = TextVAlignment::TOP);
    // Always a label; without its font it stays empty (size 0) and the log names the file.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, Size dimensions = {},
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // The font "<fontName>.ttf" from the search paths; a missing one as in createWithTTF.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, Size dimensions = {},
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    // False, leaving the label empty, when the font cannot be found or opened.
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlign_); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlign_, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // A width or height of 0 takes the text's own extent.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }

    float getFontSize() const { return fontSize_; }
    bool hasFont() const { return font_ != nullptr; }

    // The sprite drawing character `index` of the text (spaces included, drawn empty); null past
    // the last one or when the label has no font.
    Sprite* getLetter(int index) const;
    int getStringLength() const { return static_cast<int>(letters_.size()); }

    void setColor(Color3B color) override;

protected:
    Label();
    ~Label() override;

private:
    bool openFont(const std::string& fontFile, float fontSize);
    void rebuildLetters();
    void removeLetters();

    std::string text_;
    std::string fontPath_;
    float fontSize_ = 0.0f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    std::shared_ptr<const TrueTypeFont> font_; // shared with every label of the same face
    std::vector<Sprite*> letters_;             // children of the label, in text order
};

} // namespace engine
