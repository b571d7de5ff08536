#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/ReviewPrompt.h"

namespace engine {

// The outside services the game reaches through the plug-in kit. Every call is made on the
// engine thread.
class PluginKit {
public:
    virtual ~PluginKit() = default;
    virtual ReviewPrompt& reviewPrompt() = 0;
    virtual Analytics& analytics() = 0;
    virtual GameServices& gameServices() = 0;

    // The process's kit. The front end installs its kit before the game starts and removes it
    // (nullptr) before destroying it; with none installed this is a kit that does nothing.
    static PluginKit& current();
    static void setCurrent(PluginKit* kit);
};

} // namespace engine
