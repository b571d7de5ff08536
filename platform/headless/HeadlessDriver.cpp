/*
 * Steps the shared director by a fixed time and feeds it touches. The driver keeps no state of its
 * own: the view, the frame count and the queued touches all live behind the director, which is why
 * the constructor must see to it that a view exists before any touch is sent.
 */
#include "platform/headless/HeadlessDriver.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

#include <cmath>

namespace platform {

using engine::Director;
using engine::GLView;
using engine::Vec2;

HeadlessDriver::HeadlessDriver(engine::Size frame) {
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(
            GLView::createWithRect("headless", {0.0f, 0.0f, frame.width, frame.height}));
    }
    director->setAnimationInterval(kFrameStep);
}

void HeadlessDriver::advanceFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Director::getInstance()->mainLoop(kFrameStep);
    }
}

void HeadlessDriver::advanceSeconds(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, and less than half a frame gives
    // none.
    advanceFrames(static_cast<int>(std::lround(seconds / kFrameStep)));
}

std::uint64_t HeadlessDriver::getFrame() const {
    return Director::getInstance()->getTotalFrames();
}

// Design points count y upwards, frame points downwards. With a frame 768 high and a scale of 1, y
// = 100 becomes 668.
Vec2 HeadlessDriver::toView(Vec2 designPoint) const {
    const GLView* view = Director::getInstance()->getOpenGLView();
    return {designPoint.x * view->getScaleX(),
            view->getFrameSize().height - designPoint.y * view->getScaleY()};
}

void HeadlessDriver::touchBegan(Vec2 designPoint, int id) {
    Director::getInstance()->getOpenGLView()->handleTouchBegan(id, toView(designPoint));
}

void HeadlessDriver::touchMoved(Vec2 designPoint, int id) {
    Director::getInstance()->getOpenGLView()->handleTouchMoved(id, toView(designPoint));
}

void HeadlessDriver::touchEnded(Vec2 designPoint, int id) {
    Director::getInstance()->getOpenGLView()->handleTouchEnded(id, toView(designPoint));
}

void HeadlessDriver::tap(Vec2 designPoint, int id) {
    touchBegan(designPoint, id);
    touchEnded(designPoint, id);
}

} // namespace platform
