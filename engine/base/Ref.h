#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// Intrusive reference count for engine objects (nodes, actions, bodies). An object starts with
// one reference held by its creator; `autorelease` hands that reference to the frame's pool,
// which drops it at the end of the frame unless someone (a parent, a runner) retained it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() {
        assert(refCount_ > 0);
        ++refCount_;
    }
    void release() {
        assert(refCount_ > 0);
        if (--refCount_ == 0) {
            delete this;
        }
    }
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    std::uint32_t refCount_ = 1;
};

} // namespace engine
