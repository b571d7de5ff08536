#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Targets are stepped in the order in which they first got an
// action, and a target's actions in the order they were added. An action is retained while it
// runs and its target while it has actions.
//
// Work done from inside update (an action's callback running, stopping or removing actions,
// or removing its own node) is safe: removed actions are stopped at once but released only when
// the frame's update has finished, and actions added during an update are first stepped in the
// next one.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target now; its first step comes with the next update. A paused
    // flag only matters for a target that has no actions yet (it then starts paused).
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    // Actions on the target that are not done yet, paused ones included.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;
        bool live = true;
        bool addedThisUpdate = false;
    };
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Slot> slots;
        bool paused = false;
    };

    TargetEntry* find(const Node* target) const;
    void stepTarget(TargetEntry& entry, float dt);
    void retire(Slot& slot);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> entries_;
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    bool updating_ = false;
    bool hasRetired_ = false;       // slots wait to be dropped
    bool hasAddedInUpdate_ = false; // slots wait for their first step
};

} // namespace engine
