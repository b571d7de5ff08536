#include "engine/base/AutoreleasePool.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

Ref* Ref::autorelease() {
    Director::getInstance()->getAutoreleasePool().addObject(this);
    return this;
}

AutoreleasePool::~AutoreleasePool() {
    clear();
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
