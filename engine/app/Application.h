#pragma once

namespace engine {

// What the drawing surface is asked to be: bits per channel, depth and stencil bits and the
// multisampling count.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The game as the host sees it: the hooks the engine calls over the app's life. Constructing
// one registers it as the process's application; destroying it unregisters it.
class Application {
public:
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Once, after the view is installed; false ends the app.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Before the first drawing surface is made; the game sets the attributes it wants.
    virtual void initGLContextAttrs() {}

    // Null when no application exists.
    static Application* getInstance();

    // The attributes every drawing surface made from now on is asked for.
    static void setGLContextAttrs(const GLContextAttrs& attributes);
    static GLContextAttrs getGLContextAttrs();

protected:
    Application();
};

} // namespace engine
