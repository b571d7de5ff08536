/*
 * Keeps two process-wide values: a pointer to the application constructed last, and the attributes
 * that drawing surfaces are to ask for.
 */
#include "engine/app/Application.h"

namespace engine {

namespace {

Application* currentApplication = nullptr;
GLContextAttrs surfaceAttributes;

} // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // A later application may have taken the slot, and destroying an older one must not clear it.
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return currentApplication;
}

void Application::setGLContextAttrs(const GLContextAttrs& attributes) {
    surfaceAttributes = attributes;
}

GLContextAttrs Application::getGLContextAttrs() {
    return surfaceAttributes;
}

} // namespace engine
