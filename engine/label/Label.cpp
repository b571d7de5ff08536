#include "engine/label/Label.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/files/FileSystem.h"
#include "engine/label/FontCache.h"
#include "engine/label/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Ends a factory call. The label's destructor is protected, so a failed label is given up through
// release() rather than deleted here.
Label* finishOrDiscard(Label* label, bool ready) {
    if (!ready) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

} // namespace

Label::Label() = default;

Label::~Label() = default;

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Label* Label::tryCreateWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                               Size dimensions, TextHAlignment hAlignment,
                               TextVAlignment vAlignment) {
    auto* label = new Label();
    return finishOrDiscard(label,
                           label->init() && label->initWithTTF(text, fontFile, fontSize, dimensions,
                                                               hAlignment, vAlignment));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->init()) {
        return finishOrDiscard(label, false);
    }
    if (!label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        Director::getInstance()->getLog().warn("Label: cannot use the font \"" + fontFile +
                                               "\"; the label stays empty");
    }
    return finishOrDiscard(label, true);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, Size dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    return createWithTTF(text, fontName + ".ttf", fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    text_ = text;
    dimensions_ = dimensions;
    hAlign_ = hAlignment;
    vAlign_ = vAlignment;
    const bool opened = openFont(fontFile, fontSize);
    // Runs even when the font did not open, because that path removes the old sprites and sets the
    // size to zero.
    rebuildLetters();
    return opened;
}

bool Label::openFont(const std::string& fontFile, float fontSize) {
    fontSize_ = fontSize;
    // Dropped before the lookup, so a failure at either step leaves font_ null, which is what
    // hasFont and rebuildLetters test.
    font_.reset();
    fontPath_ = Director::getInstance()->getFileSystem().fullPathForFilename(fontFile);
    if (fontPath_.empty()) {
        return false;
    }
    std::string error;
    font_ = Director::getInstance()->getFontCache().getFont(fontPath_, fontSize, error);
    return font_ != nullptr;
}

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    rebuildLetters();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlign_);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == hAlign_ && vAlignment == vAlign_) {
        return;
    }
    hAlign_ = hAlignment;
    vAlign_ = vAlignment;
    rebuildLetters();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == dimensions_) {
        return;
    }
    dimensions_ = {width, height};
    rebuildLetters();
}

Sprite* Label::getLetter(int index) const {
    // The length counts sprites, not bytes: "né\n" is 4 bytes but 3 letters, and index 2 is the
    // line break.
    if (index < 0 || index >= getStringLength()) {
        return nullptr;
    }
    return letters_[static_cast<std::size_t>(index)];
}

void Label::setColor(Color3B color) {
    Node::setColor(color);
    for (Sprite* letter : letters_) {
        letter->setColor(color);
    }
}

// Takes out the letter sprites alone, so other children of the label stay. The list holds plain
// pointers and is cleared at once so that none is used after its removal.
void Label::removeLetters() {
    for (Sprite* letter : letters_) {
        removeChild(letter, true);
    }
    letters_.clear();
}

void Label::rebuildLetters() {
    removeLetters();
    if (font_ == nullptr) {
        // Without a font the size is zero even when a box was set.
        setContentSize({});
        return;
    }
    const TextLayout layout = layoutText(text_, *font_, dimensions_, hAlign_, vAlign_);
    setContentSize(layout.contentSize);
    for (const LetterPlacement& placement : layout.letters) {
        Sprite* letter = nullptr;
        // A glyph the font fails to draw takes the same empty-sprite branch as a space, so
        // letters_ keeps one entry per character and getLetter's indexes stay in step with the
        // text.
        const auto image = placement.glyph.empty() ? std::nullopt : font_->render(placement.glyph);
        if (image) {
            letter = Sprite::createWithTexture(Texture::createWithPixels(
                fontPath_ + "#" + placement.glyph, image->width, image->height, image->rgba));
        } else {
            letter = Sprite::create();
            letter->setContentSize(placement.cell.size);
        }
        letter->setPosition(placement.cell.center());
        // New sprites know nothing of an earlier setColor, so the label's colour is given to them
        // again.
        letter->setColor(getColor());
        addChild(letter);
        letters_.push_back(letter);
    }
}

} // namespace engine
