/*
 * Declares an absolute scaling and a relative one built on it, which supplies its end scales only
 * when it starts.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales its target to fixed x and y scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float seconds, float scaleX, float scaleY)
        : ActionInterval(seconds), endX_(scaleX), endY_(scaleY) {}

    // Protected rather than private because ScaleBy sets them on each start.
    float endX_;
    float endY_;
    // Replaced by the node's own scales in startWithTarget(), which has to run before update().
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

// Multiplies its target's x and y scales by fixed factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    // The end scales of 0 are overwritten at the start, before updates read them.
    ScaleBy(float seconds, float factorX, float factorY)
        : ScaleTo(seconds, 0.0f, 0.0f), factorX_(factorX), factorY_(factorY) {}

    // Kept apart from the end scales, so that clone() and reverse() work from the factors asked
    // for even after a run.
    float factorX_;
    float factorY_;
};

} // namespace engine
