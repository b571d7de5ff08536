#include "shell/NodeChangeActions.h"

#include "engine/scene/Sprite.h"

ShowImageAction* ShowImageAction::create(const std::string& file) {
    auto* action = new ShowImageAction(file);
    action->autorelease();
    return action;
}

ShowImageAction* ShowImageAction::clone() const {
    return create(file_);
}

void ShowImageAction::execute() {
    // A null target fails the cast too, so no separate check is needed.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(target_)) {
        sprite->setTexture(file_);
    }
}

SetTagAction* SetTagAction::create(int tag) {
    auto* action = new SetTagAction(tag);
    action->autorelease();
    return action;
}

SetTagAction* SetTagAction::clone() const {
    return create(tag_);
}

void SetTagAction::execute() {
    if (target_ != nullptr) {
        target_->setTag(tag_);
    }
}

SetLocalZOrderAction* SetLocalZOrderAction::create(int zOrder) {
    auto* action = new SetLocalZOrderAction(zOrder);
    action->autorelease();
    return action;
}

SetLocalZOrderAction* SetLocalZOrderAction::clone() const {
    return create(zOrder_);
}

void SetLocalZOrderAction::execute() {
    if (target_ != nullptr) {
        target_->setLocalZOrder(zOrder_);
    }
}

SetGlobalZOrderAction* SetGlobalZOrderAction::create(int zOrder) {
    auto* action = new SetGlobalZOrderAction(zOrder);
    action->autorelease();
    return action;
}

SetGlobalZOrderAction* SetGlobalZOrderAction::clone() const {
    return create(zOrder_);
}

void SetGlobalZOrderAction::execute() {
    if (target_ != nullptr) {
        target_->setGlobalZOrder(zOrder_);
    }
}
