#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The hint overlay: eight hint pages shown one at a time over the title screen, with arrows to
// page and a close button along the bottom. It is no scene of its own: the title screen's help
// button builds it and adds it to the title layer, and the title screen ignores touches while it
// is there. Closing takes it away 0.3 s after the tap.
class HelpScreen : public engine::Layer {
public:
    static constexpr int HintPageCount = 8;

    ~HelpScreen() override;
    void onEnter() override;
    // Dims the arrow that has no page left to go to.
    void update(float dt) override;
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The close button's timer: the overlay takes itself off the title screen.
    void RemoveClass(float dt);

    // Page `page`, 1 to HintPageCount.
    engine::Sprite* hintPage(int page) const {
        return hintPages[static_cast<std::size_t>(page - 1)];
    }

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* closeButton = nullptr;
    std::array<engine::Sprite*, HintPageCount> hintPages{}; // page k at index k - 1
    std::int32_t currentHint = 0;                           // the page shown, 1 to 8

protected:
    // Only the title screen builds the overlay.
    friend class MainScreen;
    HelpScreen() = default;

private:
    bool arrowsIdle() const;
    void turnPage(int direction, engine::Sprite* arrow);
};
