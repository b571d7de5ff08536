#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Touch;
} // namespace engine

// The first scene: the splash image and "Loading..." while the host unpacks the resource
// archive. It asks for the unpack 1.5 s after it starts running and moves on to the title
// screen 0.2 s after it sees the host's success; after a failure it stays.
class testSplash : public engine::Layer {
public:
    // The scene holds no splash layer when the layer's set-up fails.
    static engine::Scene* createScene();

    ~testSplash() override = default;
    // Watches for the host's report of a successful unpack.
    void update(float dt) override;
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void unzipFile(float dt);
    void RedirectLevel(float dt);

    engine::Vec2 getTouchPoint() const { return touchPoint; }

protected:
    testSplash() = default;

private:
    void storeTouchPoint(const engine::Touch* touch);

    engine::Vec2 touchPoint;
};

// The host's report that unpacking ended; it may come from a thread of the host's, so it only
// sets zipFlag or shows a message box.
void nativeUnzipCallBack(bool success);
