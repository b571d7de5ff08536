/*
 * Turns touches into item activations through one listener whose handlers share selectedItem_, the
 * item now pressed. A touch is claimed if it begins on an item; moves then select whatever item
 * lies beneath, and the end activates the selected one if the touch is still on it. Changes go
 * through select, which keeps the highlight and the menu's reference in step.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        menu->release();
        return nullptr;
    }
    int order = 0;
    for (MenuItemImage* item : items) {
        if (item != nullptr) {
            // Nulls use up no order: {a, null, b} gives a 0 and b 1.
            menu->addChild(item, order++);
        }
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2.0f, win.height / 2.0f);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !isVisible()) {
            return false;
        }
        select(itemAt(touch->getLocation()));
        return selectedItem_ != nullptr;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        // Sliding off clears the selection, and sliding onto another item selects that one, which
        // the end of the touch can then activate.
        MenuItemImage* under = itemAt(touch->getLocation());
        if (under != selectedItem_) {
            select(under);
        }
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        MenuItemImage* item = selectedItem_;
        if (item == nullptr) {
            return;
        }
        // Held across the callback, which may tear the menu down.
        item->retain();
        const bool onItem = itemAt(touch->getLocation()) == item;
        // Deselected before the callback, because afterwards the menu may be gone and no member
        // may be touched.
        select(nullptr);
        if (onItem) {
            item->activate();
        }
        item->release();
    };
    listener->onTouchCancelled = [this](Touch*, Event*) { select(nullptr); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    return true;
}

Menu::~Menu() {
    // Gives back the reference held if the menu dies during a press.
    select(nullptr);
}

void Menu::select(MenuItemImage* item) {
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
        selectedItem_->release();
    }
    selectedItem_ = item;
    if (selectedItem_ != nullptr) {
        selectedItem_->retain();
        selectedItem_->selected();
    }
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Item boxes are in the menu's space, so the point is brought there first.
    const Vec2 local = convertToNodeSpace(worldPoint);
    // The item drawn on top wins where items overlap.
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() &&
            item->getBoundingBox().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace engine
