#include "engine/director/TransitionFade.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    auto* fade = new TransitionFade();
    if (!fade->initWithDuration(duration, scene, color)) {
        fade->release();
        return nullptr;
    }
    fade->autorelease();
    return fade;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, Color3B color) {
    if (scene == nullptr || !Scene::init()) {
        return false;
    }
    // A negative duration becomes 0, which the first update() finishes and visit() draws as
    // already complete.
    duration_ = std::max(0.0f, duration);
    color_ = color;
    inScene_ = scene;
    inScene_->retain();
    return true;
}

TransitionFade::~TransitionFade() {
    if (outScene_ != nullptr) {
        outScene_->release();
    }
    if (inScene_ != nullptr) {
        inScene_->release();
    }
}

void TransitionFade::setOutScene(Scene* scene) {
    // The new scene is retained before the old one is released, so passing the scene already held
    // cannot drop its last reference in between.
    if (scene != nullptr) {
        scene->retain();
    }
    if (outScene_ != nullptr) {
        outScene_->release();
    }
    outScene_ = scene;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(false);
    scheduleUpdate();
    if (!inScene_->isRunning()) {
        inScene_->onEnter();
    }
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (!finished_) {
        // Replaced before the end: nothing inside may stay on the stage.
        finished_ = true;
        if (outScene_ != nullptr && outScene_->isRunning()) {
            outScene_->onExit();
        }
        if (inScene_->isRunning() && Director::getInstance()->getRunningScene() != inScene_) {
            inScene_->onExit();
        }
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }
}

void TransitionFade::update(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    // Same slack as the scheduler's timers, so a 0.5 s fade ends on its 30th frame.
    if (elapsed_ + 1e-5 >= duration_) {
        finish();
    }
}

void TransitionFade::finish() {
    // Set before replaceScene(), so that an onExit() after this point skips its early-end branch
    // and leaves the incoming scene running.
    finished_ = true;
    unscheduleUpdate();
    if (outScene_ != nullptr) {
        if (outScene_->isRunning()) {
            outScene_->onExit();
        }
        outScene_->cleanup();
    }
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(true);
    director->replaceScene(inScene_);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                           std::uint8_t parentOpacity) {
    const float progress =
        duration_ > 0.0f ? std::clamp(static_cast<float>(elapsed_) / duration_, 0.0f, 1.0f) : 1.0f;
    Scene* shown = progress < 0.5f ? outScene_ : inScene_;
    if (shown != nullptr) {
        shown->visit(renderer, parentToWorld, parentOpacity);
    }
    const float cover = progress < 0.5f ? progress * 2.0f : (1.0f - progress) * 2.0f;
    const auto alpha =
        static_cast<std::uint8_t>(std::floor(std::clamp(cover, 0.0f, 1.0f) * 255.0f + 0.5f));
    renderer.drawSolidRect(getContentSize(), parentToWorld.after(getNodeToParentTransform()),
                           {color_.r, color_.g, color_.b, alpha});
}

} // namespace engine
