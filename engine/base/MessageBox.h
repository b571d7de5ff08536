#pragma once

#include <string>

namespace engine {

// A blocking notice to the user. The windowed front end shows a real dialog; headless runs
// record what would have been shown. May be called from a host thread as well as the engine's.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& message, const std::string& title) = 0;
};

} // namespace engine
