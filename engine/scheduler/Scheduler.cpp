#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// A fixed step of 1/60 s does not sum exactly to 0.5 s in floating point; without this slack a
// 0.5 s timer would fire one frame late, on the 31st step instead of the 30th.
constexpr double kTimeSlack = 1e-5;

} // namespace

void Scheduler::scheduleUpdate(Callback callback, const void* target, bool paused) {
    // The flag belongs to the target, so scheduling a hook with `paused` false also resumes the
    // target's timers, and true pauses them.
    pausedTargets_[target] = paused;
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->callback = std::move(callback);
    entry->isUpdate = true;
    entry->generation = ++generation_;
    if (EntryPtr old = findEntry(target, {}, true)) {
        // Keep the hook's place in the order but let a running call finish on the old object.
        const auto slot = std::find(updates_.begin(), updates_.end(), old);
        // The flag stops a copy held by a running update from calling the old hook. No compaction
        // is needed, since overwriting the slot takes the old entry out of the list.
        old->removed = true;
        *slot = std::move(entry);
        return;
    }
    updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (EntryPtr entry = findEntry(target, {}, true)) {
        remove(entry);
    }
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    pausedTargets_[target] = paused;
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    // Negative intervals and delays count as 0.
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->repeat = repeat;
    // With no delay the entry starts by counting its interval, so a 0.5 s timer first fires after
    // 0.5 s, not on the next step.
    entry->waitingForDelay = entry->delay > 0.0f;
    entry->generation = ++generation_;
    if (EntryPtr old = findEntry(target, key, false)) {
        const auto slot = std::find(timers_.begin(), timers_.end(), old);
        old->removed = true;
        *slot = std::move(entry);
        return;
    }
    timers_.push_back(std::move(entry));
}

void Scheduler::schedule(Callback callback, const void* target, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, 0.0f, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(Callback callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    // A repeat of 0 means no calls beyond the first.
    schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (EntryPtr entry = findEntry(target, key, false)) {
        remove(entry);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (const EntryPtr& entry : updates_) {
        // Flagging leaves the list's size alone, so it can be done inside this loop.
        if (entry->target == target && !entry->removed) {
            remove(entry);
        }
    }
    for (const EntryPtr& entry : timers_) {
        if (entry->target == target && !entry->removed) {
            remove(entry);
        }
    }
    // Forgetting the flag also keeps a later object at the same address from inheriting it.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (const EntryPtr& entry : updates_) {
        remove(entry);
    }
    for (const EntryPtr& entry : timers_) {
        remove(entry);
    }
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findEntry(target, key, false) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return findEntry(target, {}, true) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    // The flag is stored even for a target with nothing scheduled, but the next schedule call for
    // that target overwrites it.
    pausedTargets_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    const auto it = pausedTargets_.find(target);
    if (it != pausedTargets_.end()) {
        it->second = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    const auto it = pausedTargets_.find(target);
    // A target that was never recorded counts as running.
    return it != pausedTargets_.end() && it->second;
}

void Scheduler::update(float dt) {
    // Both lists are taken before any callback runs, so a timer that an update hook asks for
    // starts counting in the next frame, like everything else scheduled during the step.
    const std::vector<EntryPtr> updates = updates_;
    const std::vector<EntryPtr> timers = timers_;
    for (const EntryPtr& entry : updates) {
        // Both conditions are tested just before the call, so a callback can still stop or pause
        // entries later in the same step.
        if (!entry->removed && !isTargetPaused(entry->target)) {
            entry->callback(dt);
        }
    }
    for (const EntryPtr& entry : timers) {
        // A paused timer is not advanced at all, so its clock resumes where it stopped.
        if (!entry->removed && !isTargetPaused(entry->target)) {
            runTimer(entry, dt);
        }
    }
    compact();
}

Scheduler::EntryPtr Scheduler::findEntry(const void* target, const std::string& key,
                                         bool isUpdate) const {
    const auto& entries = isUpdate ? updates_ : timers_;
    for (const EntryPtr& entry : entries) {
        // A target has at most one live hook, so the key matters for timers alone.
        if (!entry->removed && entry->target == target && (isUpdate || entry->key == key)) {
            return entry;
        }
    }
    return nullptr;
}

void Scheduler::remove(const EntryPtr& entry) {
    entry->removed = true;
    needsCompaction_ = true;
}

void Scheduler::runTimer(const EntryPtr& entry, float dt) {
    entry->elapsed += dt;
    float reported = dt;
    if (entry->waitingForDelay) {
        if (entry->elapsed + kTimeSlack < entry->delay) {
            return;
        }
        reported = static_cast<float>(entry->elapsed);
        entry->elapsed = std::max(0.0, entry->elapsed - entry->delay);
        entry->waitingForDelay = false;
    } else if (entry->interval > 0.0f) {
        if (entry->elapsed + kTimeSlack < entry->interval) {
            return;
        }
        reported = static_cast<float>(entry->elapsed);
        entry->elapsed = std::max(0.0, entry->elapsed - entry->interval);
    }
    ++entry->timesRun;
    if (entry->repeat != kRepeatForever && entry->timesRun > entry->repeat) {
        // Marked first: the callback may schedule the same key again, which must survive.
        remove(entry);
    }
    // Holding the entry keeps the callback alive even if it unschedules itself.
    const EntryPtr keepAlive = entry; // NOLINT(performance-unnecessary-copy-initialization)
    keepAlive->callback(reported);
}

void Scheduler::compact() {
    if (!needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    const auto isRemoved = [](const EntryPtr& entry) { return entry->removed; };
    // Erasing keeps the survivors in order, which preserves the calling order.
    std::erase_if(updates_, isRemoved);
    std::erase_if(timers_, isRemoved);
}

} // namespace engine
