/*
 * Maps frame pixels to design units and turns touch reports into queued events. The handlers go
 * through `queueTouch`, which adds the finger's starting point and passes the touch to the
 * director's dispatcher. `touchStarts_` ties the phases of one finger together, so the order of
 * storing, queueing and erasing matters.
 */
#include "engine/director/GLView.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, {0.0f, 0.0f, 1024.0f, 768.0f});
}

GLView* GLView::createWithRect(const std::string& viewName, Rect frame) {
    auto* view = new GLView(viewName, frame.size);
    view->autorelease();
    return view;
}

GLView::GLView(std::string viewName, Size frame)
    : viewName_(std::move(viewName)), frameSize_(frame), designSize_(frame) {}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    if (!designSet_) {
        designSize_ = frameSize_;
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The scale getters divide by the design size, so a zero set here would break every
    // conversion; the previous size and policy stay in force.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
    designSet_ = true;
}

float GLView::getScaleX() const {
    return frameSize_.width / designSize_.width;
}

float GLView::getScaleY() const {
    return frameSize_.height / designSize_.height;
}

Vec2 GLView::convertViewToDesign(Vec2 viewPoint) const {
    // With a 1024x768 frame and a 512x384 design both scales are 2, so pixel (100, 68) becomes
    // (50, 350): y is flipped before it is scaled.
    return {viewPoint.x / getScaleX(), (frameSize_.height - viewPoint.y) / getScaleY()};
}

void GLView::handleTouchBegan(int id, Vec2 viewPoint) {
    // Stored before queueing, so the Began touch already finds its own start; an id used again
    // overwrites the old one.
    touchStarts_[id] = convertViewToDesign(viewPoint);
    queueTouch(TouchPhase::Began, id, viewPoint);
}

void GLView::handleTouchMoved(int id, Vec2 viewPoint) {
    queueTouch(TouchPhase::Moved, id, viewPoint);
}

void GLView::handleTouchEnded(int id, Vec2 viewPoint) {
    // Queued before the start is erased, so the Ended touch still carries it.
    queueTouch(TouchPhase::Ended, id, viewPoint);
    touchStarts_.erase(id);
}

void GLView::handleTouchCancelled(int id, Vec2 viewPoint) {
    queueTouch(TouchPhase::Cancelled, id, viewPoint);
    touchStarts_.erase(id);
}

void GLView::queueTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    const Vec2 location = convertViewToDesign(viewPoint);
    // An id with no recorded start, such as a move without a preceding began, takes its current
    // location as the start.
    const auto start = touchStarts_.find(id);
    const Touch touch{id, viewPoint, location,
                      start != touchStarts_.end() ? start->second : location};
    Director::getInstance()->getEventDispatcher()->queueTouch(phase, touch);
}

} // namespace engine
