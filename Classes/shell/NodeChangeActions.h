#pragma once

#include "engine/actions/ActionInstant.h"

#include <string>

// Instant actions that change one property of their node when a sequence reaches them. Nothing in
// the game runs them today; they sit beside the timed sound action for sequences that need them.

// Shows another image on its sprite (a node that is not a sprite is left as it is).
class ShowImageAction : public engine::ActionInstant {
public:
    static ShowImageAction* create(const std::string& file);
    ShowImageAction* clone() const override;

private:
    explicit ShowImageAction(std::string file) : file_(std::move(file)) {}
    void execute() override;

    std::string file_;
};

// Gives its node a new tag.
class SetTagAction : public engine::ActionInstant {
public:
    static SetTagAction* create(int tag);
    SetTagAction* clone() const override;

private:
    explicit SetTagAction(int tag) : tag_(tag) {}
    void execute() override;

    int tag_;
};

// Moves its node to another z-order among its siblings.
class SetLocalZOrderAction : public engine::ActionInstant {
public:
    static SetLocalZOrderAction* create(int zOrder);
    SetLocalZOrderAction* clone() const override;

private:
    explicit SetLocalZOrderAction(int zOrder) : zOrder_(zOrder) {}
    void execute() override;

    int zOrder_;
};

// Moves its node to another place in the scene's global drawing order.
class SetGlobalZOrderAction : public engine::ActionInstant {
public:
    static SetGlobalZOrderAction* create(int zOrder);
    SetGlobalZOrderAction* clone() const override;

private:
    explicit SetGlobalZOrderAction(int zOrder) : zOrder_(zOrder) {}
    void execute() override;

    int zOrder_;
};
