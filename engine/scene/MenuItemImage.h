#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

// A button made of images: the normal one, and optionally one shown while pressed and one
// while disabled. Its box is the normal image's; a tap on it calls the callback with the item.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback);
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    void activate();

    Sprite* getNormalImage() const { return normal_; }

protected:
    MenuItemImage() = default;

private:
    void showImages();

    Callback callback_;
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
