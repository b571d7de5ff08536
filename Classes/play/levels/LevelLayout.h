#pragma once

#include "play/Direction.h"
#include "play/PlayArea.h"

#include "engine/math/Vec2.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>

// The placement record of one level: where the pieces of the fixed inventory stand, how some of
// them are turned or scaled, and which gears the level adds. Every piece the record leaves out
// stays where the common set-up parked it. Positions are design units; rotations are degrees,
// positive clockwise.

// The direction in which the shot sends the ball; the launch hint shows the same direction.
using LaunchDirection = Direction;

// A short list with a fixed capacity, so that a record stays plain constant data and a constinit
// record that lists more pieces than the inventory holds does not compile.
template <typename T, std::size_t Capacity> class PlacementList {
public:
    constexpr PlacementList() = default;
    constexpr PlacementList(std::initializer_list<T> entries) {
        if (entries.size() > Capacity) {
            throw std::length_error("more placements than the inventory holds");
        }
        for (const T& entry : entries) {
            items_[count_++] = entry;
        }
    }

    constexpr void push_back(const T& entry) {
        if (count_ == Capacity) {
            throw std::length_error("more placements than the inventory holds");
        }
        items_[count_++] = entry;
    }

    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + count_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr T& operator[](std::size_t i) { return items_[i]; }

    static constexpr std::size_t capacity() { return Capacity; }

private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

// `players`[index] at a position and rotation; 135, 225, 315 and 405 are the playable ones.
struct PlayerPlacement {
    int index = 0;
    engine::Vec2 position{};
    float rotation = 0.0f;
};

// `obstacles`[index]; without a scale it keeps the set-up's.
struct ObstaclePlacement {
    int index = 0;
    engine::Vec2 position{};
    std::optional<float> scale{};
};

// `opponents`[index]; the shadow's scale is separate because the tail does not copy scales.
struct OpponentPlacement {
    int index = 0;
    engine::Vec2 position{};
    std::optional<float> rotation{};
    std::optional<float> scale{};
    std::optional<float> shadowScale{};
};

struct Block2Placement {
    engine::Vec2 position{};
    std::optional<float> rotation{};
};

// The gate (`gateOpen`) and the toggle switch that works it always come together.
struct GatePlacement {
    engine::Vec2 gate{};
    engine::Vec2 toggleSwitch{};
};

// Which gear member a placement fills: `gear1` or `gear2`.
enum class GearSlot { First, Second };

enum class SwingAxis { X, Y };

// Four moves along the axis, each taking stepDuration seconds: +distance, -distance, -distance,
// +distance, so the gear swings through its start to either side and back.
struct GearSwing {
    SwingAxis axis = SwingAxis::Y;
    float distance = 0.0f;
    float stepDuration = 1.0f;
};

// A gear always spins; without a swing it spins in place.
struct GearPlacement {
    GearSlot slot = GearSlot::First;
    engine::Vec2 position{};
    std::optional<GearSwing> swing{};
};

struct LevelLayout {
    engine::Vec2 ball{};
    engine::Vec2 goal{};
    std::optional<float> goalScale{};     // `goal` and `goalShadow`; otherwise they keep 0.7
    std::optional<float> goalLockScale{}; // `goalLock` and `goalLockShadow`; otherwise 0.7
    std::array<engine::Vec2, 3> stars{};
    PlacementList<PlayerPlacement, 8> players{};
    PlacementList<ObstaclePlacement, 4> obstacles{};
    PlacementList<OpponentPlacement, 4> opponents{};
    std::optional<engine::Vec2> block1{};
    std::optional<Block2Placement> block2{};
    std::optional<GatePlacement> gate{};
    // A key also puts the goal lock on the goal, at the goal's position after it is placed.
    std::optional<engine::Vec2> key{};
    std::optional<engine::Vec2> magnet{};
    std::optional<engine::Vec2> blocker{};
    PlacementList<GearPlacement, 2> gears{}; // in slot order
};

// The record of a level, or null for a level that has none (yet, or outside 1 to 150).
const LevelLayout* findLevelLayout(int level);
