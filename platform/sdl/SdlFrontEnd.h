#pragma once

#include "engine/app/Application.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "platform/sdl/Letterbox.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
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
//
// A phone's frame is its whole screen; a desktop window can take any shape. Given a frame
// shape, the view's frame is the largest box of that shape inside the window, centred, at
// every window size and after every resize: the rest of the window shows black bars, and
// clicks are mapped through the box (a press that starts on a bar touches nothing).
class SdlFrontEnd {
public:
    struct LifeCycle {
        std::function<void()> enteredBackground;
        std::function<void()> willEnterForeground;
    };

    // Opens the window at the view's frame size, titled with the view's name. With
    // `frameShape` the view's frame becomes the box of that shape inside the window; without,
    // the frame is the whole window. Null (with the reason in the log) when SDL has no video.
    static std::unique_ptr<SdlFrontEnd> open(engine::GLView& view,
                                             const engine::GLContextAttrs& request,
                                             engine::DebugLog& log,
                                             std::optional<engine::Size> frameShape = {});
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
    // Before each frame: the view's frame and the drawing's place follow the window's size,
    // and the drawing follows the design size.
    void prepareFrame(engine::GLView& view);
    // Where the view's frame lies in the window, in the window's pixels.
    PixelBox frameBox() const;

    // Reads every waiting window event: mouse to touches, resizes to the view's frame,
    // minimise and restore to the life-cycle hooks. False once the window was closed.
    bool pumpEvents(engine::GLView& view, const LifeCycle& hooks);
    // One frame as `run` makes it: the waiting events, then one game step. False, with no
    // step, once the window was closed or the view ended.
    bool runFrame(engine::Director& director, const LifeCycle& hooks);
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
    PixelBox frameIn(int width, int height) const;
    // A mouse position in the frame's pixels.
    engine::Vec2 toFrame(int x, int y) const;

    engine::DebugLog& log_;
    std::optional<engine::Size> frameShape_;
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
