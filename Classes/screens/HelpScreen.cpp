/*
 * Shows the help pages as an overlay that the player turns with two arrows and closes with a third
 * button. The buttons are plain sprites, so onTouchBegan() does its own hit testing. currentHint,
 * counted from 1, is the one record of which page is shown: turnPage() changes it while sliding
 * two pages, and update() derives the arrows' opacity from it every frame. Touch handling in turn
 * reads that opacity and the arrows' running actions to decide whether an arrow may be used.
 */
#include "screens/HelpScreen.h"

#include "screens/MenuSupport.h"
#include "screens/TouchForwarding.h"
#include "shell/NativeInterface.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <string>

using engine::Vec2;

namespace {

// Marks an arrow that has no page to turn to; onTouchBegan() accepts an arrow only at full
// opacity.
constexpr std::uint8_t kDimmedOpacity = 150;
constexpr std::uint8_t kFullOpacity = 255;
constexpr Vec2 kShownPlace{512.0f, 384.0f};
// A page paged away stands this far to the side of the shown place.
constexpr float kPagedAwayDistance = 3000.0f;

engine::Sprite* addSprite(engine::Node* parent, const std::string& image, Vec2 position) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    sprite->setPosition(position);
    parent->addChild(sprite, 0);
    sprite->setScale(1.0f);
    return sprite;
}

} // namespace

HelpScreen::~HelpScreen() = default;

void HelpScreen::onEnter() {
    Layer::onEnter();
}

bool HelpScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    NativeInterface::GASetScreen("Kickbounce : HelpScreen");
    currentHint = 1;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float across = window.width / 1024.0f;
    const float up = window.height / 768.0f;
    engine::Sprite* background =
        addSprite(this, "bg_hint.png", {window.width / 2.0f, window.height / 2.0f});
    // Must follow addSprite(), which sets the scale to 1. The stretch is separate for each axis: a
    // window 2048 wide gives 2 across.
    background->setScale(across, up);
    // Pages are numbered from 1 and stored from 0, so hint_1.png lands in slot 0. The empty
    // position is replaced just below.
    for (int page = 1; page <= HintPageCount; ++page) {
        hintPages[static_cast<std::size_t>(page - 1)] =
            addSprite(this, "hint_" + std::to_string(page) + ".png", {});
    }
    hintPage(1)->setPosition(512.0f * across, 384.0f * up);
    // Later pages wait side by side in one spot, four times as far across as the shown page, until
    // turnPage() brings them in.
    for (int page = 2; page <= HintPageCount; ++page) {
        hintPage(page)->setPosition(2048.0f * across, 384.0f * up);
    }
    closeButton = addSprite(this, "btn_close.png", {512.0f, 70.0f});
    nextButton = addSprite(this, "btn_next.png", {741.48f, 70.0f});
    previousButton = addSprite(this, "btn_previous.png", {282.52f, 70.0f});

    // The title screen below ignores touches by itself while the overlay exists, so this
    // listener need not swallow them.
    ForwardTouches(this);

    scheduleUpdate();
    return true;
}

// Recomputed each frame, so turnPage() need not touch the opacity. On the first page only the
// previous arrow is dimmed, on the last only the next arrow.
void HelpScreen::update(float) {
    nextButton->setOpacity(currentHint == HintPageCount ? kDimmedOpacity : kFullOpacity);
    previousButton->setOpacity(currentHint == 1 ? kDimmedOpacity : kFullOpacity);
}

// Looks at both arrows, so a press on one also blocks the other. The press animation lasts 0.1 +
// 0.1 + 0.3 = 0.5 seconds, against 0.2 for the slide.
bool HelpScreen::arrowsIdle() const {
    return nextButton->getNumberOfRunningActions() == 0 &&
           previousButton->getNumberOfRunningActions() == 0;
}

bool HelpScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (ButtonHit(closeButton, point)) {
        engine::Director::getInstance()->getAudio().playEffect("btn.mp3");
        // The overlay stays up for 0.3 seconds after the press, then removes itself.
        scheduleOnce([this](float dt) { RemoveClass(dt); }, 0.3f, "RemoveClass");
    }
    // The opacity can lag behind currentHint until the next update(), so the page number is tested
    // as well; it is what keeps turnPage() from asking for a page past the last.
    if (ButtonHit(nextButton, point) && nextButton->getOpacity() == kFullOpacity && arrowsIdle() &&
        currentHint < HintPageCount) {
        turnPage(+1, nextButton);
    }
    // The same guard at the other end: before the first update() this arrow is not yet dimmed, and
    // page 0 does not exist.
    if (ButtonHit(previousButton, point) && previousButton->getOpacity() == kFullOpacity &&
        arrowsIdle() && currentHint > 1) {
        turnPage(-1, previousButton);
    }
    return true;
}

// The caller must have checked that a page exists in this direction. Going forward from page 2,
// page 2 moves 3000 to the left and page 3 comes to the centre; going back, page 2 moves to the
// right and page 1 returns.
void HelpScreen::turnPage(int direction, engine::Sprite* arrow) {
    engine::Director::getInstance()->getAudio().playEffect("btn.mp3");
    // Forward, the shown page leaves to the left; backward, to the right.
    hintPage(currentHint)
        ->runAction(engine::MoveBy::create(
            0.2f, {-kPagedAwayDistance * static_cast<float>(direction), 0.0f}));
    // Has to sit between the two moves, since hintPage(currentHint) means the leaving page before
    // it and the arriving page after it.
    currentHint += direction;
    hintPage(currentHint)->runAction(engine::MoveTo::create(0.2f, kShownPlace));
    // The trailing still move keeps the arrow busy, and so both arrows inert, until the slide
    // has long finished.
    arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.9f),
                                              engine::ScaleTo::create(0.1f, 1.0f),
                                              engine::MoveBy::create(0.3f, {0.0f, 0.0f})));
}

void HelpScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    convertTouchToNodeSpace(touch);
}

void HelpScreen::onTouchEnded(engine::Touch*, engine::Event*) {
    engine::Director::getInstance()->getLog().log("touch ended");
}

// Runs the removal as an action on the layer instead of detaching it directly inside the timer's
// callback.
void HelpScreen::RemoveClass(float) {
    runAction(engine::RemoveSelf::create());
}
