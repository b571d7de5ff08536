#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen container: the design size, positioned by its bottom-left corner, turning
// and scaling about its centre. A layer scaled 0.75 along x squeezes towards the screen's
// middle, which is how the wide-screen layouts keep their pieces on screen.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
