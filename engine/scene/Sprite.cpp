/*
 * Shows one texture as a node and holds a counted reference to it. Creation by file, by texture or
 * empty ends in setTexture(Texture*), which swaps the reference and resizes the node. A null
 * texture is a valid state with nothing to draw, so creation fails only when Node::init fails.
 */
#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(filename)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
    if (texture_ != nullptr) {
        texture_->release();
    }
}

bool Sprite::init() {
    return initWithTexture(nullptr);
}

bool Sprite::initWithFile(const std::string& filename) {
    if (!Node::init()) {
        return false;
    }
    setTexture(filename);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!Node::init()) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTexture(const std::string& filename) {
    // A null result from the cache passes straight on and empties the sprite.
    setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

void Sprite::setTexture(Texture* texture) {
    // The new texture is retained before the old one is released. Setting the same texture again
    // could otherwise destroy it, if this sprite held the last reference.
    if (texture != nullptr) {
        texture->retain();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
    setContentSize(texture_ != nullptr ? texture_->getContentSize() : Size{});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity) {
    if (texture_ == nullptr || opacity == 0) {
        return;
    }
    // The rectangle follows the content size, which setTexture takes from the texture; resizing
    // the node afterwards changes the rectangle too.
    const Size size = getContentSize();
    const Color3B c = getColor();
    renderer.drawTexture(*texture_, {0.0f, 0.0f, size.width, size.height}, nodeToWorld,
                         {c.r, c.g, c.b, opacity});
}

} // namespace engine
