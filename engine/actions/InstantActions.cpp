/*
 * Actions that do one thing to their target, or call one function, in execute(). The node actions
 * do nothing without a target, while the function call needs none.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const {
    return create();
}

void Show::execute() {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const {
    return create();
}

void Hide::execute() {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

RemoveSelf* RemoveSelf::create() {
    auto* action = new RemoveSelf();
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::execute() {
    if (target_ != nullptr) {
        target_->removeFromParentAndCleanup(true);
    }
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

// The copy gets its own std::function, but pointers or references captured in it still lead to the
// same objects, which must outlive both actions.
CallFunc* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::execute() {
    // An empty function is skipped, as calling an empty std::function throws
    // std::bad_function_call.
    if (function_) {
        // A copy, so that the call survives the action being released from inside it.
        const auto function = function_;
        function();
    }
}

} // namespace engine
