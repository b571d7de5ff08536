#pragma once

#include "engine/scene/Layer.h"

#include <initializer_list>

namespace engine {

class EventListenerTouchOneByOne;
class MenuItemImage;

// Holds image menu items and turns taps into their callbacks: a touch that begins and ends on
// the same enabled item activates it. The menu takes the touches it claims for itself. Like a
// layer it is placed by its corner; it starts at the middle of the window, so items are placed
// from there unless the menu is moved to (0, 0).
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    Menu() = default;
    ~Menu() override;

private:
    void select(MenuItemImage* item);
    MenuItemImage* itemAt(Vec2 worldPoint) const;

    MenuItemImage* selectedItem_ = nullptr;
    bool enabled_ = true;
};

} // namespace engine
