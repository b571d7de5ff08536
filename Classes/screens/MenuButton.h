#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Ref;
} // namespace engine

// A menu item showing `image` at `position` that calls `callback` on `screen` when pressed, with
// the pressed item as its argument.
template <typename Screen>
engine::MenuItemImage* MakeButton(Screen* screen, const char* image, engine::Vec2 position,
                                  void (Screen::*callback)(engine::Ref*)) {
    engine::MenuItemImage* button = engine::MenuItemImage::create(
        image, "", [screen, callback](engine::Ref* sender) { (screen->*callback)(sender); });
    button->setPosition(position);
    return button;
}
