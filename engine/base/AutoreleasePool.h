#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

// Holds the creators' references of freshly made objects until the end of the frame, so a
// factory can hand out an object that dies unless someone retains it before the frame ends.
class AutoreleasePool {
public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    void addObject(Ref* object);
    // Releases every object once. Objects autoreleased while draining wait for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
