/*
 * Appends each message to a list under a lock and hands out copies, so callers never hold the live
 * vector.
 */
#include "engine/base/RecordingMessageBox.h"

namespace engine {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    const std::lock_guard lock(mutex_);
    shown_.push_back({message, title});
}

std::vector<ShownMessage> RecordingMessageBox::shown() const {
    const std::lock_guard lock(mutex_);
    return shown_;
}

} // namespace engine
