// The one-time help pages: seven levels open with a page explaining their new piece the first
// time they are played on this installation. A touch on the page's image takes it away (see the
// touch handler); play goes on underneath while it is up.

#include "play/Game.h"
#include "play/levels/LevelTables.h"

#include "shell/SharedValues.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int helpPageZ = 500;
constexpr Vec2 pageCentre{512.0f, 384.0f};
// Out of sight to the right until a page needs it.
constexpr Vec2 parkedBackground{9999512.0f, 384.0f};

std::string helpKey(int page) {
    return "help" + std::to_string(page);
}

std::string helpImageFile(int page) {
    return "htp_image_g_" + std::to_string(page) + ".png";
}

} // namespace

// The page counts as seen as soon as it is raised, so a page the player never touched away does
// not come back either.
void Game::CallHelpScreen(float) {
    helpBackground = Sprite::create("bg.png");
    helpBackground->setPosition(parkedBackground);
    addChild(helpBackground, helpPageZ);
    helpBackground->setScale(1.0f, 1.0f);

    engine::KeyValueStore& store = engine::Director::getInstance()->getKeyValueStore();
    for (const HelpPageLevel& row : helpPageLevels) {
        if (WhichLevel != row.level || store.getBoolForKey(helpKey(row.page))) {
            continue;
        }
        store.setBoolForKey(helpKey(row.page), true);
        helpShown = true;
        helpBackground->setPosition(pageCentre);
        helpImage = Sprite::create(helpImageFile(row.page));
        helpImage->setPosition(pageCentre);
        addChild(helpImage, helpPageZ);
        helpImage->setScale(1.0f);
    }
}
