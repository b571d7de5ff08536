#pragma once

#include <string>

namespace engine {

// The plug-in kit's "rate this app" prompt.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual void init(const std::string& configuration) = 0;
    virtual void show(bool immediately) = 0;
};

} // namespace engine
