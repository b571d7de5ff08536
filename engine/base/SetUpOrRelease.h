#pragma once

#include <utility>

namespace engine {

// The last step of every factory: a freshly allocated object whose set-up succeeds goes to the
// frame's autorelease pool; one whose allocation or set-up fails is freed and the factory yields
// null. `setUp` runs on the object and answers whether it is ready.
template <class T, class SetUp> T* autoreleasedIfSetUp(T* object, SetUp&& setUp) {
    if (object == nullptr) {
        return nullptr;
    }
    if (!std::forward<SetUp>(setUp)(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same for the common case whose set-up is the object's own `init`.
template <class T> T* autoreleasedIfInitialised(T* object) {
    return autoreleasedIfSetUp(object, [](T& created) { return created.init(); });
}

} // namespace engine
