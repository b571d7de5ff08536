/*
 * Keeps one entry per target, holding its actions in slots, and steps them all from update. Adding
 * retains the action, and the target too when its entry is new. Removing only marks a slot dead
 * and stops its action; compact later erases dead slots and emptied entries and gives the
 * references back. While update runs, compaction is put off, so slot indexes stay valid even when
 * an action adds or removes others.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <cassert>

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    const auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action != nullptr && target != nullptr);
    assert(action->getTarget() == nullptr && "an action runs on one node at a time");
    if (action == nullptr || target == nullptr) {
        return;
    }
    // An existing entry keeps its own paused state and ignores the argument.
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        created->paused = paused;
        target->retain();
        entry = created.get();
        byTarget_.emplace(target, entry);
        entries_.push_back(std::move(created));
    }
    action->retain();
    entry->slots.push_back(Slot{action, true, updating_});
    hasAddedInUpdate_ = hasAddedInUpdate_ || updating_;
    // Comes last, so the slot is already registered if starting the action calls back into the
    // manager.
    action->startWithTarget(target);
}

// Stops the action now; its slot and reference go at the next compaction.
void ActionManager::retire(Slot& slot) {
    // Cleared before the stop, so a stop hook that removes the same action again finds no live
    // slot and cannot stop it twice.
    slot.live = false;
    hasRetired_ = true;
    slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    // The entry is found through the action's target, so an action that was stopped or never
    // started has none and the call does nothing.
    TargetEntry* entry = find(action->getTarget());
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].live && entry->slots[i].action == action) {
            retire(entry->slots[i]);
            break;
        }
    }
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    // Index loop: a stop hook may add actions to this very target.
    const std::size_t count = entry->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entry->slots[i].live) {
            retire(entry->slots[i]);
        }
    }
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAllActions() {
    // The bound is read afresh each time, so a target that gets its first action from a stop hook
    // is cleared as well.
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        TargetEntry& entry = *entries_[e];
        const std::size_t count = entry.slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entry.slots[i].live) {
                retire(entry.slots[i]);
            }
        }
    }
    if (!updating_) {
        compact();
    }
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    std::size_t running = 0;
    for (const Slot& slot : entry->slots) {
        if (slot.live && !slot.action->isDone()) {
            ++running;
        }
    }
    return running;
}

// The flag lives in the entry, so pausing a target without actions has no effect, and it is lost
// once the last action is gone.
void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* entry = find(target);
    return entry != nullptr && entry->paused;
}

void ActionManager::stepTarget(TargetEntry& entry, float dt) {
    // Index loops throughout: steps may append slots and so move the vector.
    for (std::size_t i = 0; i < entry.slots.size() && !entry.paused; ++i) {
        if (!entry.slots[i].live || entry.slots[i].addedThisUpdate) {
            continue;
        }
        Action* action = entry.slots[i].action;
        action->step(dt);
        // The step may have removed this very action, so the slot is checked again. The action
        // itself still exists, because the slot's reference is kept until compaction.
        if (entry.slots[i].live && action->isDone()) {
            retire(entry.slots[i]);
        }
    }
}

void ActionManager::update(float dt) {
    assert(!updating_);
    updating_ = true;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        stepTarget(*entries_[e], dt);
    }
    if (hasAddedInUpdate_) {
        hasAddedInUpdate_ = false;
        for (const auto& entry : entries_) {
            for (Slot& slot : entry->slots) {
                slot.addedThisUpdate = false;
            }
        }
    }
    // Reset before compacting, so that removals set off by a release are compacted at once instead
    // of waiting for another update.
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!hasRetired_) {
        return;
    }
    // Lowered before anything is released, so a nested removal can raise it again and get its own
    // compaction.
    hasRetired_ = false;
    // Collect first, release last: a release may destroy a node whose teardown calls back in.
    std::vector<Ref*> released;
    for (auto& entry : entries_) {
        auto& slots = entry->slots;
        for (const Slot& slot : slots) {
            if (!slot.live) {
                released.push_back(slot.action);
            }
        }
        std::erase_if(slots, [](const Slot& slot) { return !slot.live; });
        // The map holds plain pointers into the entries, so its key goes before the entry is
        // destroyed. The target's single reference is dropped after those of its actions.
        if (slots.empty()) {
            byTarget_.erase(entry->target);
            released.push_back(entry->target);
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->slots.empty(); });
    for (Ref* ref : released) {
        ref->release();
    }
}

} // namespace engine
