// The layout step of the set-up: moves the pieces a level uses from their parking places and
// makes the level's gears. Pieces the record leaves out keep their parked place, scale and
// rotation; the tail snaps their companions to them, so those stay parked too.

#include "play/Game.h"
#include "play/levels/LevelLayout.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float gearTurnSeconds = 1.0f;
constexpr float gearTurnDegrees = 360.0f;

Vec2 swingStep(const GearSwing& swing, float distance) {
    return swing.axis == SwingAxis::X ? Vec2{distance, 0.0f} : Vec2{0.0f, distance};
}

// Out by d, back, out the other way, back: the gear passes its start on every crossing.
engine::RepeatForever* createGearSwing(const GearSwing& swing) {
    const float d = swing.distance;
    const float t = swing.stepDuration;
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(t, swingStep(swing, d)),
                                 engine::MoveBy::create(t, swingStep(swing, -d)),
                                 engine::MoveBy::create(t, swingStep(swing, -d)),
                                 engine::MoveBy::create(t, swingStep(swing, d))));
}

// Added after every piece of the inventory, a gear is drawn over the other z-order-0 pieces and
// under the goal, the ball and the heads-up plates. It has no body: the rules test it by overlap.
Sprite* addGear(Game* layer, const GearPlacement& placement) {
    Sprite* gear = Sprite::create("obj_gear.png");
    layer->addChild(gear, 0);
    gear->setScale(1.0f);
    gear->setPosition(placement.position);
    gear->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(gearTurnSeconds, gearTurnDegrees)));
    if (placement.swing) {
        gear->runAction(createGearSwing(*placement.swing));
    }
    return gear;
}

} // namespace

void Game::ApplyLevelLayout(int level) {
    if (const LevelLayout* layout = findLevelLayout(level)) {
        ApplyLevelLayout(*layout);
    }
}

void Game::ApplyLevelLayout(const LevelLayout& layout) {
    for (const GearPlacement& placement : layout.gears) {
        Sprite* gear = addGear(this, placement);
        (placement.slot == GearSlot::First ? gear1 : gear2) = gear;
    }

    ball->setPosition(layout.ball);

    for (const PlayerPlacement& entry : layout.players) {
        players[entry.index]->setPosition(entry.position);
        players[entry.index]->setRotation(entry.rotation);
    }

    if (layout.block1) {
        block1->setPosition(*layout.block1);
    }
    if (layout.block2) {
        block2->setPosition(layout.block2->position);
        if (layout.block2->rotation) {
            block2->setRotation(*layout.block2->rotation);
        }
    }

    for (const ObstaclePlacement& entry : layout.obstacles) {
        obstacles[entry.index]->setPosition(entry.position);
        if (entry.scale) {
            obstacles[entry.index]->setScale(*entry.scale);
        }
    }

    for (const OpponentPlacement& entry : layout.opponents) {
        Sprite* opponent = opponents[entry.index];
        opponent->setPosition(entry.position);
        if (entry.rotation) {
            opponent->setRotation(*entry.rotation);
        }
        if (entry.scale) {
            opponent->setScale(*entry.scale);
        }
        if (entry.shadowScale) {
            opponentShadows[entry.index]->setScale(*entry.shadowScale);
        }
    }

    if (layout.gate) {
        gateOpen->setPosition(layout.gate->gate);
        toggleSwitch->setPosition(layout.gate->toggleSwitch);
    }
    if (layout.key) {
        key->setPosition(*layout.key);
    }
    if (layout.magnet) {
        magnet->setPosition(*layout.magnet);
    }
    if (layout.blocker) {
        blocker->setPosition(*layout.blocker);
    }

    goal->setPosition(layout.goal);
    if (layout.goalScale) {
        goal->setScale(*layout.goalScale);
        goalShadow->setScale(*layout.goalScale);
    }
    if (layout.goalLockScale) {
        goalLock->setScale(*layout.goalLockScale);
        goalLockShadow->setScale(*layout.goalLockScale);
    }
    // The lock goes where the goal now stands, so a level with a key starts locked.
    if (layout.key) {
        goalLock->setPosition(goal->getPosition());
    }

    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->setPosition(layout.stars[i]);
    }
}
