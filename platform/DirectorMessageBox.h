#pragma once

#include "engine/base/MessageBox.h"
#include "engine/director/Director.h"

#include <string>

namespace platform {

// Shows messages in whatever box the director has at the moment, so the host and the kit can
// be made before the front end installs its own dialog.
class DirectorMessageBox final : public engine::MessageBox {
public:
    void show(const std::string& message, const std::string& title) override {
        if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
            director->getMessageBox().show(message, title);
        }
    }
};

} // namespace platform
