#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>

namespace platform {

// Runs the engine without a window or an audio device: every frame is exactly 1/60 s, images
// are still decoded for their sizes, and touches are given in design units and handed to the
// view as a finger on the frame would be.
class HeadlessDriver {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    // Gives the director a headless view with this frame size (unless it has a view), the
    // null renderer and the recording audio; the design resolution is left to the caller.
    explicit HeadlessDriver(engine::Size frame = {1024.0f, 768.0f});

    void advanceFrames(int count = 1);
    void advanceSeconds(float seconds);
    std::uint64_t getFrame() const;

    // Queued now, delivered at the start of the next frame.
    void touchBegan(engine::Vec2 designPoint, int id = 0);
    void touchMoved(engine::Vec2 designPoint, int id = 0);
    void touchEnded(engine::Vec2 designPoint, int id = 0);
    // Down and up at one point within the next frame.
    void tap(engine::Vec2 designPoint, int id = 0);

private:
    engine::Vec2 toView(engine::Vec2 designPoint) const;
};

} // namespace platform
