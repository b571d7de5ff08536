#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {
class Label;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

// One-line builders for the screens' set-ups. Each object belongs to the parent it is added to;
// the pointer returned stays valid for as long as the object stays in the scene. None of them
// checks whether the engine could load the file.

// The scales apply only under a layer; under any other parent the sprite keeps scale 1.
engine::Sprite* createSprite(engine::Node* parent, const std::string& imageFile,
                             engine::Vec2 position, float scaleX, float scaleY, int tag,
                             int zOrder);
engine::Sprite* createSprite(engine::Node* parent, const std::string& imageFile,
                             engine::Vec2 position, int tag, int zOrder);

// As large as its text, left and top aligned, at scale 1 whatever its parent.
engine::Label* createLabelWithTTF(engine::Node* parent, const std::string& text,
                                  const std::string& fontFile, engine::Vec2 position,
                                  float fontSize, engine::Color3B color, int tag, int zOrder);

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile,
                                    engine::Vec2 position, bool stopAtOnce, bool removeWhenFinished,
                                    int zOrder);

// The button-press pulse: up to 1.1 and back to 1.0, 0.2 s each way. It does not stop the
// node's other actions, so a second pulse competes with the first.
void ScaleInOutEffectOnce(engine::Node* node);
