#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions side by side; it lasts as long as the longest, and each one ends (and is
// stopped) in the frame its own duration runs out.
class Spawn : public ActionInterval {
public:
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions> static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ~Spawn() override;

private:
    explicit Spawn(std::vector<FiniteTimeAction*> actions, float seconds);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> running_;
};

} // namespace engine
