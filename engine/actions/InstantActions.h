#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;

private:
    Show() = default;
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;

private:
    Hide() = default;
    void execute() override;
};

// Takes its target out of its parent and stops everything the target runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;

private:
    RemoveSelf() = default;
    void execute() override;
};

// Calls a function; the function may stop actions or remove nodes, its own target included.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void execute() override;

    std::function<void()> function_;
};

} // namespace engine
