#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions one after another. When one ends inside a frame, the next starts in the same
// frame with the time left over, so a chain lasts exactly the sum of its parts; actions of
// duration 0 run in the frame their turn comes. A sequence plays forwards only: progress that
// goes back (an overshooting easing around it) holds the current step.
class Sequence : public ActionInterval {
public:
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions> static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    Sequence* clone() const override;
    // The steps reversed, each played backwards; null if one of them has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ~Sequence() override;

private:
    explicit Sequence(std::vector<FiniteTimeAction*> actions, float seconds);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> ends_; // seconds from the start at which each step ends
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
