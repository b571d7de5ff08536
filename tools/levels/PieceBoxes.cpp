#include "PieceBoxes.h"

#include "play/PlayArea.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>

namespace leveltools {

namespace {

constexpr const char* gearName = "gear";

struct PieceBox {
    std::string name;
    engine::Vec2 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
};

PieceBox box(std::string name, engine::Vec2 centre, float width, float height, float scale = 1.0f,
             float rotation = 0.0f) {
    const bool across = std::fmod(std::fabs(rotation), 180.0f) == 90.0f;
    const float w = (across ? height : width) * scale / 2.0f;
    const float h = (across ? width : height) * scale / 2.0f;
    return {std::move(name), centre, w, h};
}

std::vector<PieceBox> boxesOf(int level, const LevelLayout& layout) {
    std::vector<PieceBox> boxes;
    boxes.push_back(box("ball", layout.ball, 46, 46));
    boxes.push_back(box("goal", layout.goal, 200, 160, layout.goalScale.value_or(0.7f),
                        goalRotationForLevel(level)));
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(box("star " + std::to_string(i), layout.stars[i], 60, 60));
    }
    for (const PlayerPlacement& p : layout.players) {
        if (insidePlayArea(p.position)) {
            boxes.push_back(box("player " + std::to_string(p.index), p.position, 90, 90));
        }
    }
    for (const ObstaclePlacement& o : layout.obstacles) {
        boxes.push_back(
            box("obstacle " + std::to_string(o.index), o.position, 90, 90, o.scale.value_or(1.0f)));
    }
    for (const OpponentPlacement& o : layout.opponents) {
        boxes.push_back(box("opponent " + std::to_string(o.index), o.position, 100, 100,
                            o.scale.value_or(0.8f)));
    }
    if (layout.block1) {
        boxes.push_back(box("block 1", *layout.block1, 90, 90));
    }
    if (layout.block2) {
        boxes.push_back(box("block 2", layout.block2->position, 180, 60, 1.0f,
                            layout.block2->rotation.value_or(0.0f)));
    }
    if (layout.gate) {
        boxes.push_back(box("gate", layout.gate->gate, 90, 90));
        boxes.push_back(box("toggle", layout.gate->toggleSwitch, 80, 80));
    }
    if (layout.key) {
        boxes.push_back(box("key", *layout.key, 60, 60));
    }
    if (layout.magnet) {
        boxes.push_back(box("magnet", *layout.magnet, 70, 70));
    }
    if (layout.blocker) {
        boxes.push_back(box("blocker", *layout.blocker, 50, 120));
    }
    for (const GearPlacement& g : layout.gears) {
        if (insidePlayArea(g.position)) {
            boxes.push_back(box(gearName, g.position, 110, 110));
        }
    }
    return boxes;
}

bool together(const PieceBox& a, const PieceBox& b) {
    // The rules put a star on the gate.
    const auto starOnGate = [](const PieceBox& s, const PieceBox& g) {
        return s.name.rfind("star", 0) == 0 && g.name == "gate" && s.centre.x == g.centre.x &&
               s.centre.y == g.centre.y;
    };
    // Gears swing through the board by design; the rules meet them by timing.
    const bool gear = a.name == gearName || b.name == gearName;
    return starOnGate(a, b) || starOnGate(b, a) || gear;
}

bool overlapping(const PieceBox& a, const PieceBox& b) {
    return std::fabs(a.centre.x - b.centre.x) < a.halfWidth + b.halfWidth &&
           std::fabs(a.centre.y - b.centre.y) < a.halfHeight + b.halfHeight;
}

bool covering(const PieceBox& gear, const PieceBox& b) {
    return std::fabs(gear.centre.x - b.centre.x) + b.halfWidth <= gear.halfWidth &&
           std::fabs(gear.centre.y - b.centre.y) + b.halfHeight <= gear.halfHeight;
}

// The pieces a player has to see to win: the goal, the stars, the key and the switch.
bool mustStayInSight(const std::string& name) {
    return name == "goal" || name.rfind("star", 0) == 0 || name == "key" || name == "toggle";
}

} // namespace

std::vector<std::string> overlappingPieces(int level, const LevelLayout& layout) {
    const std::vector<PieceBox> boxes = boxesOf(level, layout);
    std::vector<std::string> faults;
    for (const PieceBox& b : boxes) {
        if (b.centre.x - b.halfWidth < 0.0f || b.centre.x + b.halfWidth > playAreaWidth ||
            b.centre.y - b.halfHeight < 0.0f || b.centre.y + b.halfHeight > headsUpDisplayBottom) {
            faults.push_back(b.name + " reaches outside the play area");
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const PieceBox& a = boxes[i];
            const PieceBox& b = boxes[j];
            if (overlapping(a, b) && !together(a, b)) {
                faults.push_back(a.name + " overlaps " + b.name);
            }
        }
    }
    // A gear must not reach the resting ball: the player has all the time before the shot.
    for (const GearPlacement& g : layout.gears) {
        const float reach = g.swing ? std::fabs(g.swing->distance) : 0.0f;
        const bool alongY = g.swing && g.swing->axis == SwingAxis::Y;
        const float dx = std::fabs(layout.ball.x - g.position.x);
        const float dy = std::fabs(layout.ball.y - g.position.y);
        const float blast = 62.0f + 23.0f;
        if ((alongY ? dx < blast && dy < blast + reach : dy < blast && dx < blast + reach)) {
            faults.push_back("a gear sweeps the resting ball");
        }
    }
    return faults;
}

std::vector<std::string> gearsOutOfSight(int level, const LevelLayout& layout) {
    std::vector<PieceBox> boxes = boxesOf(level, layout);
    std::erase_if(boxes, [](const PieceBox& b) { return b.name == gearName; });
    std::vector<PieceBox> gears;
    for (std::size_t i = 0; i < layout.gears.size(); ++i) {
        gears.push_back(box("gear " + std::to_string(i + 1), layout.gears[i].position, 110, 110));
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < layout.gears.size(); ++i) {
        const GearPlacement& g = layout.gears[i];
        if (!insidePlayArea(g.position)) {
            continue;
        }
        PieceBox gear = gears[i];
        const std::string name = gear.name;
        for (const PieceBox& b : boxes) {
            if (overlapping(gear, b)) {
                faults.push_back(name + " overlaps " + b.name + " at the start");
            }
        }
        for (std::size_t j = i + 1; j < gears.size(); ++j) {
            if (insidePlayArea(layout.gears[j].position) && overlapping(gear, gears[j])) {
                faults.push_back(name + " overlaps " + gears[j].name + " at the start");
            }
        }
        const float reach = g.swing ? std::fabs(g.swing->distance) : 0.0f;
        const bool alongY = g.swing && g.swing->axis == SwingAxis::Y;
        for (float t = -reach; t <= reach; t += 2.0f) {
            gear.centre = alongY ? engine::Vec2{g.position.x, g.position.y + t}
                                 : engine::Vec2{g.position.x + t, g.position.y};
            for (const PieceBox& b : boxes) {
                if (mustStayInSight(b.name) && covering(gear, b)) {
                    faults.push_back(name + " covers the whole " + b.name);
                }
            }
        }
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

} // namespace leveltools
