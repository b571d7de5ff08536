/*
 * Keeps the registered listeners and hands touches and contacts to those whose node is on the
 * running scene. A dispatch numbers the scene tree afresh, ranks the matching listeners, retains
 * that list and checks a listener again right before its call, because callbacks may remove
 * listeners or change the stage. Touches come through a queue or directly, and a claim made at
 * Began decides who gets the rest of that touch. The dispatcher holds a reference on a registered
 * listener but none on its node.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventListenerPhysicsContact.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Numbers every node of the tree in drawing order: what is drawn later gets a higher number.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, int>& order,
                          int& next) {
    // The split relies on the children being sorted by local z-order, as the first loop stops at
    // the first child that is not negative. With childless children at -1, 0 and 2, the first gets
    // 0, the node itself 1, and the others 2 and 3.
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        numberInDrawingOrder(*child, order, next);
    }
    order[node] = next++;
    for (; child != children.end(); ++child) {
        numberInDrawingOrder(*child, order, next);
    }
}

// Keeps listeners alive while their callbacks run: a callback may remove any of them.
class RetainedListeners {
public:
    explicit RetainedListeners(std::vector<EventListener*> listeners)
        : listeners_(std::move(listeners)) {
        for (EventListener* listener : listeners_) {
            listener->retain();
        }
    }
    RetainedListeners(const RetainedListeners&) = delete;
    RetainedListeners& operator=(const RetainedListeners&) = delete;
    ~RetainedListeners() {
        for (EventListener* listener : listeners_) {
            listener->release();
        }
    }
    const std::vector<EventListener*>& get() const { return listeners_; }

private:
    std::vector<EventListener*> listeners_;
};

// Checked again right before each call: the list was drawn up before the first one.
bool canHearNow(const EventListener* listener) {
    const Node* node = listener->getAssociatedNode();
    return listener->isRegistered() && node != nullptr && node->isRunning() && !node->isPaused();
}

} // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener that is already registered keeps its old node, so it stands in the list once at
    // most. The node is stored as a plain pointer, so its listeners have to be removed before it
    // is destroyed.
    if (listener == nullptr || node == nullptr || listener->registered_) {
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) {
        return;
    }
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    // The release comes last because it may destroy the listener, whose fields are written just
    // above.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Matches are collected first, since removeEventListener() erases from the vector this loop
    // walks.
    std::vector<EventListener*> bound;
    for (EventListener* listener : listeners_) {
        if (listener->node_ == node) {
            bound.push_back(listener);
        }
    }
    for (EventListener* listener : bound) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) {
        removeEventListener(listeners_.back());
    }
}

std::vector<EventListener*> EventDispatcher::hearingListeners(int type) const {
    Director* director = Director::getInstanceIfAlive();
    const Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    if (scene == nullptr) {
        return {};
    }
    std::unordered_map<const Node*, int> order;
    int next = 0;
    numberInDrawingOrder(scene, order, next);

    std::vector<std::pair<int, EventListener*>> ranked;
    for (EventListener* listener : listeners_) {
        const Node* node = listener->node_;
        if (static_cast<int>(listener->getType()) != type || !listener->isEnabled()) {
            continue;
        }
        const auto at = order.find(node);
        // The lookup by address comes first, so a node outside the running scene's tree is skipped
        // without being read through its pointer.
        if (at == order.end() || !node->isRunning() || node->isPaused()) {
            continue;
        }
        ranked.emplace_back(at->second, listener);
    }
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<EventListener*> result;
    result.reserve(ranked.size());
    for (const auto& [rank, listener] : ranked) {
        result.push_back(listener);
    }
    return result;
}

void EventDispatcher::queueTouch(TouchPhase phase, const Touch& touch) {
    queued_.push_back({phase, touch});
}

void EventDispatcher::dispatchQueuedTouches() {
    std::vector<QueuedTouch> pending;
    // Swapping empties the queue before a callback runs, so a touch queued by a callback waits for
    // the next call instead of growing the vector being walked.
    pending.swap(queued_);
    for (const QueuedTouch& queued : pending) {
        dispatchTouch(queued.phase, queued.touch);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Touch& touch) {
    if (!enabled_) {
        return;
    }
    const RetainedListeners listeners{
        hearingListeners(static_cast<int>(EventListener::Type::TouchOneByOne))};
    Touch current = touch;
    Event event{phase};
    const int id = touch.getId();
    for (EventListener* base : listeners.get()) {
        // The cast rests on hearingListeners() having filtered by type.
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        // An earlier callback may have removed the listener or taken its node off the stage.
        // The switch is read once per event, so a handler that switches input off does not
        // silence the listeners below it for this touch.
        if (!canHearNow(listener)) {
            continue;
        }
        if (phase == TouchPhase::Began) {
            // A new Began drops a claim left by an earlier touch with the same id, so a listener
            // that now declines does not receive the moves of this one.
            listener->claimedTouches_.erase(id);
            if (!listener->onTouchBegan || !listener->onTouchBegan(&current, &event)) {
                continue;
            }
            listener->claimedTouches_.insert(id);
        } else {
            if (listener->claimedTouches_.count(id) == 0) {
                continue;
            }
            if (phase != TouchPhase::Moved) {
                // Ended and Cancelled give up the claim before the handler runs; Moved keeps it
                // for the phases to come.
                listener->claimedTouches_.erase(id);
            }
            const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                                  : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                               : listener->onTouchCancelled;
            if (handler) {
                handler(&current, &event);
            }
        }
        // A listener gets here only if it has claimed this touch, as the others continue above.
        // When a swallowing listener on top declines Began, the next one is still asked; when it
        // claims, the later phases stop at it too.
        if (listener->isSwallowTouches()) {
            break;
        }
    }
}

bool EventDispatcher::dispatchContactBegin(PhysicsContact& contact) {
    if (!enabled_) {
        return true;
    }
    const RetainedListeners listeners{
        hearingListeners(static_cast<int>(EventListener::Type::PhysicsContact))};
    bool collide = true;
    for (EventListener* base : listeners.get()) {
        auto* listener = static_cast<EventListenerPhysicsContact*>(base);
        if (canHearNow(listener) && listener->onContactBegin) {
            // The call stands left of &&, so it runs even after an earlier false. Answers of true,
            // false and true give false, and the third listener is still told.
            collide = listener->onContactBegin(contact) && collide;
        }
    }
    return collide;
}

void EventDispatcher::dispatchContactSeparate(PhysicsContact& contact) {
    if (!enabled_) {
        return;
    }
    const RetainedListeners listeners{
        hearingListeners(static_cast<int>(EventListener::Type::PhysicsContact))};
    for (EventListener* base : listeners.get()) {
        auto* listener = static_cast<EventListenerPhysicsContact*>(base);
        if (canHearNow(listener) && listener->onContactSeparate) {
            listener->onContactSeparate(contact);
        }
    }
}

} // namespace engine
