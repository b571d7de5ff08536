#include "play/RuleHelpers.h"

#include "play/Direction.h"
#include "play/Game.h"

#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

namespace rules {

void playSound(const char* file) {
    engine::Director::getInstance()->getAudio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void switchInput(bool on) {
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

void runBouncePulse(engine::Node* piece, float seconds) {
    // Both targets are absolute scales run one after the other, so 0.1 seconds makes a pulse of
    // 0.2.
    piece->runAction(engine::Sequence::create(engine::ScaleTo::create(seconds, 0.95f),
                                              engine::ScaleTo::create(seconds, 1.0f)));
}

void fadeThroughBlackTo(engine::Scene* next, float seconds) {
    if (next == nullptr) {
        return;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(seconds, next, engine::colors::black));
}

bool overlaps(const engine::Node* a, const engine::Node* b) {
    // The boxes are compared without converting between coordinate spaces, so both pieces must sit
    // in the same layer.
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

int kindOf(const engine::PhysicsBody* body) {
    return body->getCollisionBitmask();
}

engine::Vec2 velocityOf(const Game& game, Direction direction) {
    switch (direction) {
    case Direction::Up:
        return game.velocityUp;
    case Direction::Down:
        return game.velocityDown;
    case Direction::Right:
        return game.velocityRight;
    case Direction::Left:
        break;
    }
    return game.velocityLeft;
}

std::optional<Direction> directionOf(const Game& game, engine::Vec2 velocity) {
    for (const Direction direction :
         {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        if (velocity == velocityOf(game, direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

} // namespace rules
