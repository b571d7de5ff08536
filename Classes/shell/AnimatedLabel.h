#pragma once

#include "engine/label/Label.h"

namespace engine {
class FiniteTimeAction;
} // namespace engine

// A TrueType label whose letters move one after another, such as the "Goal!!" that falls in
// when the ball reaches the goal. The letters are the label's own letter sprites.
class AnimatedLabel : public engine::Label {
public:
    // Null when the font file is not on the search paths or cannot be used as a font.
    static AnimatedLabel* createWithTTF(const std::string& text, const std::string& fontFile,
                                        float fontSize, engine::Size dimensions,
                                        engine::TextHAlignment hAlignment,
                                        engine::TextVAlignment vAlignment);

    // Letters from index 0 up to the first index that has no letter sprite.
    int numLetters() const;

    // Raises every letter by one screen height and lets them fall back one after another, the
    // starts spread over `duration`; each fall lasts 1 s.
    void animateInFlyInFromTop(float duration);

    // Runs a fresh copy of `action` on each letter, the starts spread evenly over `duration`.
    // After the last letter's copy come `callback` (if any) and, when asked, the label's removal.
    void runActionOnAllSpritesSequentially(engine::FiniteTimeAction* action, float duration,
                                           bool removeWhenDone = false,
                                           engine::FiniteTimeAction* callback = nullptr);

protected:
    AnimatedLabel() = default;
};
