/*
 * Creates sprites, labels and particle systems, sets them up, adds them to their parent and
 * returns them for further changes. The parent is used unchecked, so it must not be null.
 */
#include "shell/SceneBuilding.h"

#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

engine::Sprite* createSprite(engine::Node* parent, const std::string& imageFile, Vec2 position,
                             float scaleX, float scaleY, int tag, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(imageFile);
    sprite->setPosition(position);
    // Classes derived from Layer match as well. Under a plain sprite, scales of 2 and 3 would be
    // dropped silently.
    if (dynamic_cast<engine::Layer*>(parent) != nullptr) {
        sprite->setScale(scaleX, scaleY);
    }
    parent->addChild(sprite, zOrder);
    sprite->setTag(tag);
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& imageFile, Vec2 position,
                             int tag, int zOrder) {
    // With scales of 1 the layer test makes no difference to the result.
    return createSprite(parent, imageFile, position, 1.0f, 1.0f, tag, zOrder);
}

engine::Label* createLabelWithTTF(engine::Node* parent, const std::string& text,
                                  const std::string& fontFile, Vec2 position, float fontSize,
                                  engine::Color3B color, int tag, int zOrder) {
    // The empty braces set no fixed size, so the alignment shows only between lines of unequal
    // length.
    engine::Label* label = engine::Label::createWithTTF(
        text, fontFile, fontSize, {}, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setPosition(position);
    label->setScale(1.0f, 1.0f);
    label->setColor(color);
    label->setTag(tag);
    parent->addChild(label, zOrder);
    return label;
}

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile,
                                    Vec2 position, bool stopAtOnce, bool removeWhenFinished,
                                    int zOrder) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    particles->setPosition(position);
    parent->addChild(particles, zOrder);
    // Set before the stop, so a system stopped at once already knows whether to remove itself.
    // With removal on, the returned pointer must not be used after the system has finished.
    particles->setAutoRemoveOnFinish(removeWhenFinished);
    if (stopAtOnce) {
        particles->stopSystem();
    }
    return particles;
}

void ScaleInOutEffectOnce(engine::Node* node) {
    // Both targets are absolute, not factors: a node at scale 0.5 grows to 1.1 and ends at 1.0.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f),
                                             engine::ScaleTo::create(0.2f, 1.0f)));
}
