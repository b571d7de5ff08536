// How an attempt ends and what it counts: the stars collected, the short pause after a win or a
// loss before the result screen fades in through black, the loss by leaving the play area, and
// the release of the bounce lock.

#include "play/AttemptEvents.h"
#include "play/Game.h"
#include "play/RuleHelpers.h"

#include "screens/GameOver.h"
#include "screens/GameOverPopUp.h"

#include "shell/SharedValues.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;

namespace {

constexpr float resultFadeSeconds = 0.5f;
constexpr float missEndingDelay = 1.0f;

// The filled star pops in as the flying copy of the star lands, one second after the pick-up.
constexpr float hudStarPopDelay = 1.0f;

struct HudSlot {
    double x; // before the wide-screen offset
    float y;
};
constexpr HudSlot hudSlots[3] = {{50.26, 735.1f}, {118.94, 735.1f}, {187.62, 735.09f}};

Sprite* makeHudStar(Game& game, const HudSlot& slot) {
    Sprite* star = Sprite::create("star_fill_gameplay.png");
    star->setPosition({static_cast<float>(slot.x - static_cast<double>(I5Width)), slot.y});
    game.addChild(star, 0);
    star->setScale(0.0f);
    star->runAction(engine::Sequence::create(engine::DelayTime::create(hudStarPopDelay),
                                             engine::ScaleTo::create(0.0f, 1.0f)));
    return star;
}

} // namespace

// The slot is chosen by the count, not by the star's number: the first star collected fills the
// first slot, whichever star it was.
void Game::CollectStar() {
    const std::uint32_t before = starsCollected;
    starsCollected = before + 1;
    switch (before) {
    case 0:
        hudStar1 = makeHudStar(*this, hudSlots[0]);
        break;
    case 1:
        hudStar2 = makeHudStar(*this, hudSlots[1]);
        break;
    case 2:
        hudStar3 = makeHudStar(*this, hudSlots[2]);
        break;
    default:
        break;
    }
    rules::playSound("star_collect.mp3");
}

void Game::ChangeOpacity(float) {
    bounceLock = false;
}

// The ball is neither stopped nor hidden: it flies on, out of sight, until the scene goes.
void Game::GotoGameOver() {
    unscheduleAllCallbacks();
    rules::playSound("Candy_miss.mp3");
    ballLost = true;
    ball->stopAllActions();
    goal->stopAllActions();
    stopAllActions();
    rules::switchInput(false);
    scheduleOnce([this](float dt) { gameoverScene(dt); }, missEndingDelay, "gameoverScene");
    tell(attemptEvents, [](AttemptEvents& events) { events.attemptEnded(AttemptEnd::Lost); });
}

void Game::gameoverScene(float) {
    rules::switchInput(true);
    rules::fadeThroughBlackTo(GameOverPopUp::createScene(starsCollected), resultFadeSeconds);
}

// Despite its name it leads to the lose pop-up; the pop-up's retry starts the level again.
void Game::RestartLevel(float) {
    rules::switchInput(true);
    rules::fadeThroughBlackTo(GameOverPopUp::createScene(starsCollected), resultFadeSeconds);
}

void Game::OpenGameOver(float) {
    rules::switchInput(true);
    rules::playSound("victory.mp3");
    rules::fadeThroughBlackTo(GameOver::createScene(starsCollected), resultFadeSeconds);
}
