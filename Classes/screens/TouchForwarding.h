#pragma once

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// Hands every touch to `screen`'s own onTouchBegan, onTouchMoved and onTouchEnded, in the turn
// its place in the scene graph gives it. The listener does not swallow: what the screen claims
// still reaches the listeners after it.
template <typename Screen> void ForwardTouches(Screen* screen) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [screen](engine::Touch* touch, engine::Event* event) {
        return screen->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [screen](engine::Touch* touch, engine::Event* event) {
        screen->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [screen](engine::Touch* touch, engine::Event* event) {
        screen->onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, screen);
}
