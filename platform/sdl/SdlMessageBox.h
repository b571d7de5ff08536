#pragma once

#include "engine/base/MessageBox.h"

#include <atomic>
#include <string>

struct SDL_Window;

namespace engine {
class DebugLog;
}

namespace platform {

// A dialog over the game's window. Before the window exists, after it has gone, or where SDL
// can show no dialog (the offscreen driver), the notice goes to the debug log instead, so it is
// never lost and never blocks a run that has nobody to click it away.
class SdlMessageBox : public engine::MessageBox {
public:
    explicit SdlMessageBox(engine::DebugLog& log);

    // The window the dialog belongs to; null detaches it.
    void setWindow(SDL_Window* window) { window_.store(window); }

    void show(const std::string& message, const std::string& title) override;

private:
    engine::DebugLog& log_;
    // A host thread may show a notice while the engine's thread closes the window.
    std::atomic<SDL_Window*> window_{nullptr};
};

} // namespace platform
