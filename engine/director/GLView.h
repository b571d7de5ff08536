#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include "engine/events/Touch.h"

#include <map>
#include <string>

namespace engine {

enum class ResolutionPolicy {
    // The design space is stretched over the whole frame, each axis scaled on its own.
    ExactFit,
};

// The surface the game draws on: the frame (in pixels) and the design resolution mapped
// onto it. Until a design resolution is set, the design size is the frame size.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, Rect frame);

    const std::string& getViewName() const { return viewName_; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // With exact fit the whole design space is visible.
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    float getScaleX() const;
    float getScaleY() const;

    // From the frame's pixels (origin top left) to design units (origin bottom left).
    Vec2 convertViewToDesign(Vec2 viewPoint) const;

    // Front ends report touches in the frame's pixels; they reach listeners at the next frame.
    void handleTouchBegan(int id, Vec2 viewPoint);
    void handleTouchMoved(int id, Vec2 viewPoint);
    void handleTouchEnded(int id, Vec2 viewPoint);
    void handleTouchCancelled(int id, Vec2 viewPoint);

    // The windowed front end closes its window; a headless view has nothing to close.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

protected:
    GLView(std::string viewName, Size frame);

private:
    void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    bool designSet_ = false;
    bool ended_ = false;
    // Where each finger came down, in design units.
    std::map<int, Vec2> touchStarts_;
};

} // namespace engine
