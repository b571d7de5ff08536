/*
 * Builds a button from up to three sprites, all of them children, and shows one at a time. Changes
 * of state set a flag and then call showImages, which picks the visible sprite from the flags.
 * Activation is separate: it asks whether the item is enabled, not whether it is pressed.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback) {
    return create(normalImage, selectedImage, {}, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, Callback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    const auto addImage = [this](const std::string& file) -> Sprite* {
        if (file.empty()) {
            return nullptr;
        }
        Sprite* sprite = Sprite::create(file);
        // Anchored at the bottom-left corner, images of different sizes line up there and not at
        // their centres.
        sprite->setAnchorPoint({0.0f, 0.0f});
        addChild(sprite);
        return sprite;
    };
    normal_ = addImage(normalImage);
    selectedImage_ = addImage(selectedImage);
    disabled_ = addImage(disabledImage);
    // Only the normal image sets the size, so a larger pressed image does not widen the area that
    // takes taps.
    if (normal_ != nullptr) {
        setContentSize(normal_->getContentSize());
    }
    showImages();
    return true;
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImages();
}

void MenuItemImage::selected() {
    selected_ = true;
    showImages();
}

void MenuItemImage::unselected() {
    selected_ = false;
    showImages();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) {
        // The callback may remove the item (and the menu); keep it alive until it returns.
        retain();
        // Called through a copy, because the callback may call setCallback on this item and so
        // replace the stored function while it is still running.
        const Callback callback = callback_;
        callback(this);
        release();
    }
}

void MenuItemImage::showImages() {
    // The normal image stands in where a state has none of its own. Disabled wins over pressed: a
    // disabled item without a disabled image shows the normal one even while selected_ is set.
    Sprite* shown = normal_;
    if (!enabled_ && disabled_ != nullptr) {
        shown = disabled_;
    } else if (enabled_ && selected_ && selectedImage_ != nullptr) {
        shown = selectedImage_;
    }
    for (Sprite* image : {normal_, selectedImage_, disabled_}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace engine
