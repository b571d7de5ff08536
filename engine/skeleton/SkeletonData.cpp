/*
 * Looks up animations and attachments by exact name with a linear search, giving null for an
 * unknown name. The pointers refer to elements of the skeleton's own vectors and last only as long
 * as those.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T> const T* findByName(const std::vector<T>& items, const std::string& name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

} // namespace

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    return findByName(animations, name);
}

const AttachmentData* SkeletonData::findAttachment(const std::string& name) const {
    return findByName(attachments, name);
}

} // namespace engine
