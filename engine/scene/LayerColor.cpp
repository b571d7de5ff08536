/*
 * Builds layers that paint one flat rectangle over their content size. The colour is split on
 * creation: red, green and blue become the node's colour and alpha its opacity, which visit
 * combines with the parents' before draw receives it.
 */
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Runs the initialiser on a new layer; failure drops its first reference, success leaves that to
// autorelease.
template <typename Init> LayerColor* made(LayerColor* layer, Init init) {
    if (!init(layer)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

} // namespace

LayerColor* LayerColor::create() {
    return create(Color4B{0, 0, 0, 0});
}

LayerColor* LayerColor::create(Color4B color) {
    return made(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return made(new LayerColor(),
                [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Replaces the window size that Layer::init set.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                      std::uint8_t opacity) {
    if (opacity == 0) {
        return;
    }
    // The stored colour has no alpha, so the combined opacity passed in fills that place.
    const Color3B c = getColor();
    renderer.drawSolidRect(getContentSize(), nodeToWorld, {c.r, c.g, c.b, opacity});
}

} // namespace engine
