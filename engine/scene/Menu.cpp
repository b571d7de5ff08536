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
        selectedItem_ = itemAt(touch->getLocation());
        if (selectedItem_ == nullptr) {
            return false;
        }
        selectedItem_->selected();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        MenuItemImage* now = itemAt(touch->getLocation());
        if (now != selectedItem_) {
            if (selectedItem_ != nullptr) {
                selectedItem_->unselected();
            }
            selectedItem_ = now;
            if (selectedItem_ != nullptr) {
                selectedItem_->selected();
            }
        }
    };
    listener->onTouchEnded = [this](Touch*, Event*) {
        MenuItemImage* item = selectedItem_;
        selectedItem_ = nullptr;
        if (item != nullptr) {
            item->unselected();
            item->activate();
        }
    };
    listener->onTouchCancelled = [this](Touch*, Event*) {
        if (selectedItem_ != nullptr) {
            selectedItem_->unselected();
        }
        selectedItem_ = nullptr;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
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
