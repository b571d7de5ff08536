#include "platform/sdl/SdlFrontEnd.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

namespace {

// Falling further behind than this many frames (a stall, a debugger) restarts the pacing
// instead of racing to catch up.
constexpr int kMaxFramesBehind = 5;

// SDL reads these when a GL window is created, so they must be set before SDL_CreateWindow. They
// are only requests; reportSurface later logs where the result differs.
void setSurfaceAttributes(const engine::GLContextAttrs& request) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, request.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, request.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, request.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.stencilBits);
    // A sample count alone does not turn multisampling on; the buffer count must be 1 too. A
    // request for 4 samples sets 1 and 4, a request for 0 sets 0 and 0.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, request.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, request.multisamplingCount);
}

// Tests only the start of the name, so SDL's opengl, opengles and opengles2 renderers all count.
bool isGlRenderer(const std::string& name) {
    return name.rfind("opengl", 0) == 0;
}

// The hint may come from the environment or from createWindow itself. Without a hint the answer is
// no, and SDL chooses the renderer.
bool wantsSoftwareRenderer() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
}

} // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::open(engine::GLView& view,
                                               const engine::GLContextAttrs& request,
                                               engine::DebugLog& log,
                                               std::optional<engine::Size> frameShape) {
    // Display and GL libraries print what they try on the way straight to standard error.
    const QuietStandardError quiet(log.echo() != engine::DebugLog::Echo::Everything);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.logf("no video for a window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd(log));
    frontEnd->frameShape_ = frameShape;
    if (!frontEnd->createWindow(view, request)) {
        return nullptr;
    }
    // The game reads its frame at launch, before the first frame is prepared.
    const PixelBox frame = frontEnd->frameBox();
    view.setFrameSize(static_cast<float>(frame.width), static_cast<float>(frame.height));
    return frontEnd;
}

bool SdlFrontEnd::createWindow(const engine::GLView& view, const engine::GLContextAttrs& request) {
    const engine::Size frame = view.getFrameSize();
    const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
    setSurfaceAttributes(request);
    // Offscreen frames are drawn by the software renderer, the same on every machine.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 &&
        SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    const bool software = wantsSoftwareRenderer();
    if (software) {
        // Software frames go straight to the window's own pixels, not through a GL texture.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    // A GL window first, so the attributes take effect where GL draws; a plain one where there
    // is no GL (a bare X server) or no use for it.
    const Uint32 glFlags[] = {software ? Uint32{0} : static_cast<Uint32>(SDL_WINDOW_OPENGL),
                              Uint32{0}};
    for (const Uint32 glFlag : glFlags) {
        window_ =
            SDL_CreateWindow(view.getViewName().c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE | glFlag);
        if (window_ == nullptr) {
            continue;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ != nullptr) {
            break;
        }
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (window_ == nullptr) {
        log_.warnf("the window could not be created: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name != nullptr ? info.name : "";
    log_.logf("drawing with SDL's %s renderer on the %s video driver", rendererName_.c_str(),
              SDL_GetCurrentVideoDriver());
    reportSurface(request);
    return true;
}

// Only logs. A surface that falls short of the request is used all the same.
void SdlFrontEnd::reportSurface(const engine::GLContextAttrs& request) const {
    struct Asked {
        const char* what;
        SDL_GLattr attribute;
        int value;
    };
    const Asked asked[] = {
        {"red bits", SDL_GL_RED_SIZE, request.redBits},
        {"green bits", SDL_GL_GREEN_SIZE, request.greenBits},
        {"blue bits", SDL_GL_BLUE_SIZE, request.blueBits},
        {"alpha bits", SDL_GL_ALPHA_SIZE, request.alphaBits},
        {"depth bits", SDL_GL_DEPTH_SIZE, request.depthBits},
        {"stencil bits", SDL_GL_STENCIL_SIZE, request.stencilBits},
        {"multisampling samples", SDL_GL_MULTISAMPLESAMPLES, request.multisamplingCount},
    };
    // With a GL renderer the real values can be asked for, because creating the renderer has made
    // the GL context by now.
    if (isGlRenderer(rendererName_)) {
        for (const Asked& item : asked) {
            int got = 0;
            if (SDL_GL_GetAttribute(item.attribute, &got) == 0 && got != item.value) {
                log_.logf("the drawing surface has %d %s where %d were asked", got, item.what,
                          item.value);
            }
        }
        return;
    }
    // Without GL the renderer draws into the window's own pixels: no depth, stencil or
    // multisampling, and only the colour bits the window's format has.
    const SDL_PixelFormatEnum format =
        static_cast<SDL_PixelFormatEnum>(SDL_GetWindowPixelFormat(window_));
    int bits = 0;
    Uint32 red = 0;
    Uint32 green = 0;
    Uint32 blue = 0;
    Uint32 alpha = 0;
    SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha);
    // The entries follow the order of the asked array, since the two are compared by index; a new
    // attribute needs a line in both. The bits set in a mask are the colour's depth: 0x00FF0000
    // gives 8, and a format without alpha has a mask of 0 and gives 0.
    const int have[] = {std::popcount(red),
                        std::popcount(green),
                        std::popcount(blue),
                        std::popcount(alpha),
                        0,
                        0,
                        0};
    for (std::size_t i = 0; i < std::size(asked); ++i) {
        if (have[i] != asked[i].value) {
            log_.logf("the %s renderer cannot honour %d %s (it has %d)", rendererName_.c_str(),
                      asked[i].value, asked[i].what, have[i]);
        }
    }
}

SdlFrontEnd::~SdlFrontEnd() {
    // The director may outlive the window: it must not draw through a renderer that is gone.
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        // The director may have been given another renderer since, and ours destroyed with the
        // change. The kept pointer is therefore only compared, never followed.
        if (drawing_ != nullptr && &director->getRenderer() == drawing_) {
            director->setRenderer(nullptr);
        }
        // The message box stays with the director and only lets go of the window. The comparison
        // guards the call, as the box may have been replaced.
        if (messages_ != nullptr && &director->getMessageBox() == messages_) {
            messages_->setWindow(nullptr);
        }
    }
    // The renderer goes before the window it draws into.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// The full set for a windowed run. A headless run with drawing calls installRenderer alone, so its
// sound and message boxes do not come from here.
void SdlFrontEnd::installServices(engine::Director& director) {
    installRenderer(director);

    director.setAudio(std::make_unique<SdlAudioEngine>(
        [](const std::string& file) {
            // The director is looked up at each call, so names are resolved by the file system it
            // has at that time. With no director the path is empty, which the audio engine treats
            // as a file not found.
            engine::Director* current = engine::Director::getInstanceIfAlive();
            return current != nullptr ? current->getFileSystem().fullPathForFilename(file)
                                      : std::string{};
        },
        director.getLog()));

    auto messages = std::make_unique<SdlMessageBox>(director.getLog());
    messages->setWindow(window_);
    // The plain pointer is taken before the move below leaves messages null. The director owns the
    // box from then on.
    messages_ = messages.get();
    director.setMessageBox(std::move(messages));
}

void SdlFrontEnd::installRenderer(engine::Director& director) {
    const engine::Size design = director.getOpenGLView() != nullptr
                                    ? director.getOpenGLView()->getDesignResolutionSize()
                                    : engine::Size{};
    auto drawing = std::make_unique<SdlRenderer>(renderer_, design, director.getLog(), [] {
        engine::Director* current = engine::Director::getInstanceIfAlive();
        return current != nullptr ? current->getTextureCache()->getTextureCount() : 0;
    });
    // An RGB888 window has 24 bits of colour in 4 bytes a pixel: the bytes tell the layout.
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window_);
    if (SDL_BYTESPERPIXEL(windowFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(windowFormat) &&
        !SDL_ISPIXELFORMAT_FOURCC(windowFormat)) {
        drawing->setOutputFormat(windowFormat);
    }
    drawing_ = drawing.get();
    director.setRenderer(std::move(drawing));
}

// Called ahead of each windowed frame, so a design resolution changed by the game takes effect in
// the next one. Before installRenderer it does nothing.
void SdlFrontEnd::matchDesignSize(const engine::GLView& view) {
    if (drawing_ != nullptr) {
        drawing_->setDesignSize(view.getDesignResolutionSize());
    }
}

PixelBox SdlFrontEnd::frameIn(int width, int height) const {
    return frameShape_ ? letterbox(width, height, *frameShape_)
                       : PixelBox{0, 0, std::max(1, width), std::max(1, height)};
}

PixelBox SdlFrontEnd::frameBox() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return frameIn(width, height);
}

engine::Vec2 SdlFrontEnd::toFrame(int x, int y) const {
    const PixelBox frame = frameBox();
    return {static_cast<float>(x - frame.x), static_cast<float>(y - frame.y)};
}

void SdlFrontEnd::prepareFrame(engine::GLView& view) {
    const PixelBox frame = frameBox();
    const engine::Size size{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    if (view.getFrameSize() != size) {
        view.setFrameSize(size.width, size.height);
    }
    if (frameShape_) {
        // The drawing's pixels may be finer than the window's (a high-density screen).
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const PixelBox drawn = frameIn(width, height);
        const SDL_Rect viewport{drawn.x, drawn.y, drawn.width, drawn.height};
        SDL_RenderSetViewport(renderer_, &viewport);
    }
    matchDesignSize(view);
}

bool SdlFrontEnd::pumpEvents(engine::GLView& view, const LifeCycle& hooks) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, view, hooks);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_ &&
                frameBox().contains(event.button.x, event.button.y)) {
                mouseDown_ = true;
                view.handleTouchBegan(0, toFrame(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                view.handleTouchMoved(0, toFrame(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                view.handleTouchEnded(0, toFrame(event.button.x, event.button.y));
            }
            break;
        default:
            break;
        }
    }
    if (closed_) {
        view.end();
    }
    return !closed_;
}

void SdlFrontEnd::handleWindowEvent(const SDL_WindowEvent& event, engine::GLView& view,
                                    const LifeCycle& hooks) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // Touches are converted with the frame as it is when they arrive.
        const PixelBox frame = frameIn(event.data1, event.data2);
        view.setFrameSize(static_cast<float>(frame.width), static_cast<float>(frame.height));
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised_) {
            minimised_ = true;
            if (hooks.enteredBackground) {
                hooks.enteredBackground();
            }
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // Restoring from maximised also sends RESTORED; only a minimised window comes back.
        if (minimised_) {
            minimised_ = false;
            if (hooks.willEnterForeground) {
                hooks.willEnterForeground();
            }
        }
        break;
    default:
        break;
    }
}

bool SdlFrontEnd::runFrame(engine::Director& director, const LifeCycle& hooks) {
    engine::GLView* view = director.getOpenGLView();
    if (view == nullptr || !pumpEvents(*view, hooks) || view->isEnded()) {
        return false;
    }
    prepareFrame(*view);
    director.mainLoop();
    return true;
}

void SdlFrontEnd::run(engine::Director& director, const LifeCycle& hooks) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (runFrame(director, hooks)) {
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director.getAnimationInterval()));
        next += interval;
        const auto now = Clock::now();
        if (now > next + interval * kMaxFramesBehind) {
            next = now;
        } else if (next > now) {
            std::this_thread::sleep_until(next);
        }
    }
}

} // namespace platform
