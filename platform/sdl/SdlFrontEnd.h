#pragma once

#include "engine/app/Application.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DebugLog;
class Director;
class GLView;
} // namespace engine

namespace platform {

class SdlAudioEngine;
class SdlMessageBox;
class SdlRenderer;

// The game in a desktop window: one SDL window showing the engine's view, the mouse as the
// single touch, minimising as going to the background, and the frame loop. On SDL's offscreen
// video driver the same drawing runs without a screen, for screenshots of headless runs.
class SdlFrontEnd {
public:
    struct LifeCycle {
        std::function<void()> enteredBackground;
        std::function<void()> willEnterForeground;
    };

    // Opens the window at the view's frame size, titled with the view's name. Null (with the
    // reason in the log) when SDL has no video.
    static std::unique_ptr<SdlFrontEnd>
    open(const engine::GLView& view, const engine::GLContextAttrs& request, engine::DebugLog& log);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Hands the director this window's renderer, an SDL_mixer sound engine and the dialog box.
    // The renderer stays reachable through `renderer()` for as long as the director keeps it.
    void installServices(engine::Director& director);
    // Only the drawing, for headless runs that keep their own sound and dialogs.
    void installRenderer(engine::Director& director);
    // The drawing follows the view's design size, which the game sets after the window opens.
    void matchDesignSize(const engine::GLView& view);

    // Reads every waiting window event: mouse to touches, resizes to the view's frame,
    // minimise and restore to the life-cycle hooks. False once the window was closed.
    bool pumpEvents(engine::GLView& view, const LifeCycle& hooks);
    // Frames until the window closes or the view ends, each one game step of the director's
    // frame interval, paced to that interval.
    void run(engine::Director& director, const LifeCycle& hooks);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlRenderer* renderer() const { return drawing_; }
    const std::string& rendererName() const { return rendererName_; }

private:
    SdlFrontEnd(engine::DebugLog& log) : log_(log) {}

    bool createWindow(const engine::GLView& view, const engine::GLContextAttrs& request);
    void reportSurface(const engine::GLContextAttrs& request) const;
    void handleWindowEvent(const SDL_WindowEvent& event, engine::GLView& view,
                           const LifeCycle& hooks);

    engine::DebugLog& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    SdlRenderer* drawing_ = nullptr;
    SdlMessageBox* messages_ = nullptr;
    bool minimised_ = false;
    bool mouseDown_ = false;
    bool closed_ = false;
};

} // namespace platform
