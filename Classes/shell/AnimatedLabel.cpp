#include "shell/AnimatedLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/DebugLog.h"
#include "engine/base/SetUpOrRelease.h"
#include "engine/director/Director.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Sprite.h"

#include <new>
#include <vector>

AnimatedLabel* AnimatedLabel::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, engine::Size dimensions,
                                            engine::TextHAlignment hAlignment,
                                            engine::TextVAlignment vAlignment) {
    return engine::autoreleasedIfSetUp(
        new (std::nothrow) AnimatedLabel(), [&](AnimatedLabel& created) {
            // The && order matters: the font is loaded only after the base set-up has succeeded
            // and the file is known to exist.
            return created.init() &&
                   engine::Director::getInstance()->getFileSystem().isFileExist(fontFile) &&
                   created.initWithTTF(text, fontFile, fontSize, dimensions, hAlignment,
                                       vAlignment);
        });
}

int AnimatedLabel::numLetters() const {
    int count = 0;
    while (getLetter(count) != nullptr) {
        ++count;
    }
    return count;
}

void AnimatedLabel::animateInFlyInFromTop(float duration) {
    const float rise = engine::Director::getInstance()->getVisibleSize().height / getScaleY();
    const int count = numLetters();
    for (int i = 0; i < count; ++i) {
        engine::Sprite* letter = getLetter(i);
        letter->setPosition(letter->getPosition() + engine::Vec2{0.0f, rise});
    }
    runActionOnAllSpritesSequentially(
        engine::EaseExponentialOut::create(engine::MoveBy::create(1.0f, {0.0f, -rise})), duration);
}

void AnimatedLabel::runActionOnAllSpritesSequentially(engine::FiniteTimeAction* action,
                                                      float duration, bool removeWhenDone,
                                                      engine::FiniteTimeAction* callback) {
    const int count = numLetters();
    if (count < 2) {
        engine::Director::getInstance()->getLog().log(
            "AnimatedLabel - runActionOnAllSpritesSequentially() requires at least 2 children to "
            "operate");
        return;
    }
    // The action may have come straight from a factory: hold it while copies are taken.
    action->retain();
    const float step = duration / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        engine::FiniteTimeAction* delayed = engine::Sequence::create(
            engine::DelayTime::create(step * static_cast<float>(i)), action->clone());
        if (i == count - 1) {
            std::vector<engine::FiniteTimeAction*> tail{delayed};
            if (callback != nullptr) {
                tail.push_back(callback);
            }
            if (removeWhenDone) {
                // The letter's own removal would take only the letter away: remove the label.
                tail.push_back(engine::CallFunc::create([this] { removeFromParent(); }));
            }
            delayed = engine::Sequence::create(tail);
        }
        getLetter(i)->runAction(delayed);
    }
    action->release();
}
