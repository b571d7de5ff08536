#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame hooks and timers, grouped by the object they belong to (the target) so that a
// target's callbacks can be paused, resumed or dropped together.
//
// Each step runs the update hooks first, in the order they were scheduled, then the keyed
// callbacks and timers in the order they were first scheduled. Anything scheduled during a step
// first runs in the next step, so a frame never sees half-registered work.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback(dt)` every step.
    void scheduleUpdate(Callback callback, const void* target, bool paused);
    void unscheduleUpdate(const void* target);

    // Interval 0 runs every step. The first call comes once `delay` has passed, then every
    // `interval`, `repeat` more times. Scheduling a key the target already has replaces that
    // callback and restarts its clock, so asking again for a pending timer restarts its delay.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    // Every step, until unscheduled.
    void schedule(Callback callback, const void* target, bool paused, const std::string& key);
    // One call after `delay`.
    void scheduleOnce(Callback callback, const void* target, float delay, bool paused,
                      const std::string& key);

    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

private:
    struct Entry {
        const void* target = nullptr;
        std::string key;
        Callback callback;
        bool isUpdate = false;
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned repeat = kRepeatForever;
        unsigned timesRun = 0;
        double elapsed = 0.0;
        bool waitingForDelay = false;
        bool removed = false;
        std::uint64_t generation = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr findEntry(const void* target, const std::string& key, bool isUpdate) const;
    void remove(const EntryPtr& entry);
    void runTimer(const EntryPtr& entry, float dt);
    void compact();

    std::vector<EntryPtr> updates_;
    std::vector<EntryPtr> timers_;
    std::unordered_map<const void*, bool> pausedTargets_;
    std::uint64_t generation_ = 0;
    bool needsCompaction_ = false;
};

} // namespace engine
