#pragma once

#include <string>

namespace engine {

// The plug-in kit's analytics: which screen the user is on, and properties of the user.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init() = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

} // namespace engine
