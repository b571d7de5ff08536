#pragma once

#include "engine/base/MessageBox.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct ShownMessage {
    std::string message;
    std::string title;
    bool operator==(const ShownMessage&) const = default;
};

// Headless stand-in: keeps every message in the order shown.
class RecordingMessageBox : public MessageBox {
public:
    void show(const std::string& message, const std::string& title) override;
    std::vector<ShownMessage> shown() const;

private:
    mutable std::mutex mutex_;
    std::vector<ShownMessage> shown_;
};

} // namespace engine
