/*
 * Places the node at the path's position plus the sum of outside moves, found by comparing the
 * node with the position last written.
 */
#include "engine/actions/PathAction.h"

#include "engine/scene/Node.h"

namespace engine {

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    begun_ = false;
}

void PathAction::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    if (!begun_) {
        begun_ = true;
        start_ = target_->getPosition();
        previous_ = start_;
        drift_ = {};
    }
    // If x was written as 10 and now reads 13, drift grows by 3 and stays in later steps.
    drift_ += target_->getPosition() - previous_;
    const Vec2 position = pathAt(t) + drift_;
    target_->setPosition(position);
    previous_ = position;
}

} // namespace engine
