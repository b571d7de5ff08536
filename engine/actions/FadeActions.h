#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Fades its target to a fixed opacity (0 to 255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float seconds, std::uint8_t opacity) : ActionInterval(seconds), end_(opacity) {}

private:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

// Fades its target to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    FadeIn* clone() const override;

private:
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
};

// Fades its target to full transparency.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    FadeOut* clone() const override;

private:
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
};

} // namespace engine
