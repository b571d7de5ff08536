#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Changes scenes through a colour: the outgoing scene fades out to the colour during the first
// half, the incoming one fades in from it during the second. While it runs it is the running
// scene, so neither scene inside steps physics, and input is off from its start to its end.
// The incoming scene enters the stage when the fade starts; the outgoing one leaves at its end.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color);
    static TransitionFade* create(float duration, Scene* scene) {
        return create(duration, scene, colors::black);
    }

    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               std::uint8_t parentOpacity) override;

protected:
    TransitionFade() = default;
    ~TransitionFade() override;

private:
    friend class Director;

    bool initWithDuration(float duration, Scene* scene, Color3B color);
    // The director hands over the scene it is replacing when the fade starts running.
    void setOutScene(Scene* scene);
    void finish();

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    Color3B color_ = colors::black;
    bool finished_ = false;
};

} // namespace engine
