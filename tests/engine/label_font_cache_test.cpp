/*
 * Checks that labels share one opened face per font file and size, and that clearing the texture
 * cache empties the font cache too, while labels go on using the face they hold.
 */
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include "media_stage.h"

using namespace engine;

using FontSharing = MediaStage;

TEST_F(FontSharing, LabelsOfOneFileAndSizeOpenTheFaceOnce) {
    FontCache& fonts = director->getFontCache();
    for (int i = 1; i <= 150; ++i) {
        scene->addChild(Label::createWithTTF(std::to_string(i), "DejaVuSans.ttf", 35));
    }
    EXPECT_EQ(fonts.getFontCount(), 1u);
    // The size is part of the key, so the same file at 80 is a second entry.
    scene->addChild(Label::createWithTTF("Goal!!", "DejaVuSans.ttf", 80));
    EXPECT_EQ(fonts.getFontCount(), 2u);
}

TEST_F(FontSharing, EmptyingTheTexturesEmptiesTheFontsAndLabelsKeepTheirs) {
    Label* label = Label::createWithTTF("Tap To Rotate.", "DejaVuSans.ttf", 15);
    scene->addChild(label);
    const Size before = label->getContentSize();

    // Only the texture cache is told to clear; the font count falling to zero shows that the fonts
    // go with it.
    director->getTextureCache()->removeAllTextures();
    EXPECT_EQ(director->getFontCache().getFontCount(), 0u);

    // The label still lays out and renders with the face it was given.
    label->setString("Tap To Rotate!");
    EXPECT_TRUE(label->hasFont());
    EXPECT_EQ(label->getStringLength(), 14);
    EXPECT_NEAR(label->getContentSize().height, before.height, 1e-3f);
    EXPECT_GT(label->getLetter(0)->getContentSize().width, 0.0f);
}

TEST_F(FontSharing, AFileThatIsNoFontIsNotKept) {
    std::string error;
    // The cache gets a full path here, while the label below finds the file by name on the search
    // paths. Both fail, but the label is still created, just without a font.
    const auto font = director->getFontCache().getFont(
        std::string(KB_TEST_DATA_DIR) + "/not_an_image.png", 20, error);
    EXPECT_EQ(font, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(director->getFontCache().getFontCount(), 0u);
    EXPECT_FALSE(Label::createWithTTF("x", "not_an_image.png", 20)->hasFont());
}
