/*
 * Shows a notice as an SDL dialog or logs it, reading the window pointer once so that the null
 * check and the dialog call see the same value.
 */
#include "platform/sdl/SdlMessageBox.h"

#include "engine/base/DebugLog.h"

#include <SDL.h>

namespace platform {

SdlMessageBox::SdlMessageBox(engine::DebugLog& log) : log_(log) {}

void SdlMessageBox::show(const std::string& message, const std::string& title) {
    SDL_Window* window = window_.load();
    if (window != nullptr && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                                                      message.c_str(), window) == 0) {
        return;
    }
    log_.log(title + ": " + message);
}

} // namespace platform
