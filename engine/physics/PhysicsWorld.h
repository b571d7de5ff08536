#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsContact.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class PhysicsBody;

// A small world of circles and boxes in scene coordinates. Each step moves the dynamic bodies,
// then reports every pair whose shapes have begun or stopped overlapping, then pushes apart the
// pairs that collide. Bodies are visited in the order they joined, so a run repeats exactly.
//
// A pair is reported when either body's category meets the other's contact-test mask, and
// collides when each body's category meets the other's collision mask and the begin handler
// answered true. After a false answer the pair passes through and is not reported again until
// it has separated.
//
// Disabling or removing a body ends its contacts without a separation event: the body may be on
// its way out with its node, and nothing should be told about it any more.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 getGravity() const { return gravity_; }
    // Scales every step's time; 0 freezes the world.
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

    // The world keeps a reference to each body until it leaves. Adding and removing wait for
    // the end of a running step.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

    // Unset, every begin is answered true.
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactSeparate;

    void step(float dt);
    bool isStepping() const { return stepping_; }

private:
    friend class PhysicsBody;

    // Serials of the two bodies, the earlier arrival first.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        PhysicsBody* first; // circle first
        PhysicsBody* second;
        PairKey key;
        bool reported;     // the begin handler hears of it
        bool answeredTrue; // collides, if the masks agree
        bool dropped;      // no longer overlapping when its turn to be reported came
    };

    enum class Change { Add, Remove, Enable, Disable };
    struct PendingChange {
        Change change;
        PhysicsBody* body; // retained while pending
    };

    void requestEnabled(PhysicsBody* body, bool enabled);
    void request(Change change, PhysicsBody* body);
    void apply(Change change, PhysicsBody* body);
    void attach(PhysicsBody* body);
    void detach(PhysicsBody* body);
    void setEnabledNow(PhysicsBody* body, bool enabled);
    void dropContactsOf(const PhysicsBody* body);
    bool isLeaving(const PhysicsBody* body) const;

    void integrate(float dt);
    void findOverlaps();
    bool collectActiveBodies();
    void testMovedPairs();
    void setAgainstLastPairs();
    bool lastPairStays(const Contact& last, bool foundAgain) const;
    void dropEndedPairs();
    void mergeWithFoundPairs();
    void countContact(const Contact& contact, int change);
    void reportSeparations(const std::vector<Contact>& ended);
    void reportBegins();
    void respond();
    void applyPendingChanges();

    // A gentle fall in design units; scenes that want none say so.
    Vec2 gravity_{0.0f, -98.0f};
    float speed_ = 1.0f;
    bool stepping_ = false;
    std::uint64_t nextSerial_ = 1;
    std::vector<PhysicsBody*> bodies_;
    std::vector<Contact> contacts_; // sorted by key
    std::vector<PendingChange> pending_;

    // Scratch reused from step to step.
    std::vector<Contact> fresh_; // pairs with a moved body, tested this step, in key order
    std::vector<Contact> merged_;
    std::vector<Contact> ended_;
    std::vector<std::size_t> begun_; // indices into contacts_
    // A body's box by its edges, and whether it moved, side by side for the pair search.
    struct Proxy {
        float minX, minY, maxX, maxY;
        bool moved;
        PhysicsBody* body;

        bool overlaps(const Proxy& o) const {
            return !(maxX < o.minX || o.maxX < minX || maxY < o.minY || o.maxY < minY);
        }
    };
    std::vector<Proxy> active_; // the enabled bodies, in order of arrival
    bool masksChanged_ = false; // on some body since the last step's pair search
};

} // namespace engine
