#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {

bool isTested(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.getCategoryBitmask() & b.getContactTestBitmask()) != 0 ||
           (b.getCategoryBitmask() & a.getContactTestBitmask()) != 0;
}

bool masksCollide(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.getCategoryBitmask() & b.getCollisionBitmask()) != 0 &&
           (b.getCategoryBitmask() & a.getCollisionBitmask()) != 0;
}

// Static bodies cannot be moved by a contact. A dynamic body without mass still gets pushed,
// as if it weighed one unit.
float inverseMass(const PhysicsBody& body) {
    if (!body.isDynamic()) {
        return 0.0f;
    }
    const float mass = body.getMass();
    return mass > 0.0f ? 1.0f / mass : 1.0f;
}

} // namespace

PhysicsWorld::~PhysicsWorld() {
    for (const PendingChange& pending : pending_) {
        if (pending.body->world_ == this && pending.body->serial_ == 0) {
            pending.body->world_ = nullptr;
        }
        pending.body->release();
    }
    for (PhysicsBody* body : bodies_) {
        body->world_ = nullptr;
        body->serial_ = 0;
        body->release();
    }
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (body == nullptr) {
        return;
    }
    if (body->world_ != nullptr && body->world_ != this) {
        body->world_->removeBody(body);
        if (body->world_ != nullptr) {
            return; // the other world is mid-step; the body is not free yet
        }
    }
    request(Change::Add, body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (body == nullptr || body->world_ != this) {
        return;
    }
    request(Change::Remove, body);
}

void PhysicsWorld::requestEnabled(PhysicsBody* body, bool enabled) {
    request(enabled ? Change::Enable : Change::Disable, body);
}

void PhysicsWorld::request(Change change, PhysicsBody* body) {
    if (!stepping_) {
        apply(change, body);
        return;
    }
    if (change == Change::Add) {
        // It belongs here from now on, so that a removal or switch in the same step queues
        // behind the addition.
        body->world_ = this;
    }
    body->retain();
    pending_.push_back({change, body});
}

void PhysicsWorld::apply(Change change, PhysicsBody* body) {
    switch (change) {
    case Change::Add:
        attach(body);
        break;
    case Change::Remove:
        detach(body);
        break;
    case Change::Enable:
        setEnabledNow(body, true);
        break;
    case Change::Disable:
        setEnabledNow(body, false);
        break;
    }
}

void PhysicsWorld::attach(PhysicsBody* body) {
    if (body->serial_ != 0 && body->world_ == this) {
        return;
    }
    body->retain();
    body->world_ = this;
    body->serial_ = nextSerial_++;
    body->markMoved();
    bodies_.push_back(body);
}

void PhysicsWorld::detach(PhysicsBody* body) {
    if (body->world_ != this) {
        return;
    }
    body->world_ = nullptr;
    if (body->serial_ == 0) {
        return; // its addition was still queued
    }
    dropContactsOf(body);
    body->serial_ = 0;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), body));
    body->release();
}

void PhysicsWorld::setEnabledNow(PhysicsBody* body, bool enabled) {
    if (!enabled && body->world_ == this) {
        dropContactsOf(body);
    }
    if (enabled && !body->enabled_) {
        body->markMoved();
    }
    body->enabled_ = enabled;
}

void PhysicsWorld::dropContactsOf(const PhysicsBody* body) {
    std::erase_if(contacts_, [this, body](const Contact& contact) {
        const bool holds = contact.first == body || contact.second == body;
        if (holds) {
            countContact(contact, -1);
        }
        return holds;
    });
}

bool PhysicsWorld::isLeaving(const PhysicsBody* body) const {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (it->body == body) {
            return it->change == Change::Remove || it->change == Change::Disable;
        }
    }
    return false;
}

void PhysicsWorld::step(float dt) {
    const float scaledDt = dt * speed_;
    if (!(scaledDt > 0.0f) || stepping_) {
        return;
    }
    stepping_ = true;
    integrate(scaledDt);
    findOverlaps();
    reportSeparations(ended_);
    reportBegins();
    respond();
    stepping_ = false;
    applyPendingChanges();
}

// Also forgets what handlers did in the last step, in the same pass over the bodies.
void PhysicsWorld::integrate(float dt) {
    for (PhysicsBody* body : bodies_) {
        body->placedDuringStep_ = false;
        body->velocitySetDuringStep_ = false;
        if (!body->enabled_ || !body->dynamic_) {
            continue;
        }
        if (body->gravityEnabled_) {
            body->changeVelocity(body->velocity_ + gravity_ * dt);
        }
        if (body->velocity_ != Vec2{}) {
            body->moveBy(body->velocity_ * dt);
        }
    }
}

// Builds this step's list of overlapping pairs and sets it against the previous one: pairs
// only in the old list have separated, pairs only in the new one have begun. A pair of two
// bodies that have both stayed put overlaps exactly as it did then, so when no moved body
// held a pair, none was found and no masks changed, the old list stands as it is: the heaps
// of parked pieces cost nothing from step to step.
void PhysicsWorld::findOverlaps() {
    const bool pairsMayHaveEnded = collectActiveBodies();
    testMovedPairs();
    ended_.clear();
    begun_.clear();
    if (pairsMayHaveEnded || !fresh_.empty()) {
        setAgainstLastPairs();
    }
    for (PhysicsBody* body : bodies_) {
        body->movedSinceDetection_ = false;
        body->masksChangedSinceDetection_ = false;
    }
}

// True when a kept pair may have to go: one of its bodies moved, or some masks changed.
bool PhysicsWorld::collectActiveBodies() {
    active_.clear();
    masksChanged_ = false;
    bool pairsMayHaveEnded = false;
    for (PhysicsBody* body : bodies_) {
        masksChanged_ = masksChanged_ || body->masksChangedSinceDetection_;
        if (body->enabled_) {
            const Rect& bounds = body->getWorldBounds();
            active_.push_back({bounds.minX(), bounds.minY(), bounds.maxX(), bounds.maxY(),
                               body->movedSinceDetection_, body});
            pairsMayHaveEnded =
                pairsMayHaveEnded || (body->movedSinceDetection_ && body->contactCount_ > 0);
        }
    }
    return pairsMayHaveEnded || masksChanged_;
}

// A last pair found again stays, keeping what its begin was told; one of two unmoved bodies
// stays while the masks still let it, which they do when no masks changed since it was last
// looked at. Any other has ended.
bool PhysicsWorld::lastPairStays(const Contact& last, bool foundAgain) const {
    const PhysicsBody& a = *last.first;
    const PhysicsBody& b = *last.second;
    return foundAgain || (!a.movedSinceDetection_ && !b.movedSinceDetection_ &&
                          (!masksChanged_ || isTested(a, b) || masksCollide(a, b)));
}

// Sets the last step's pairs against this step's tested ones, both in the order of arrival of
// the bodies. When nothing has begun, as while the ball crosses a piece, the list only loses
// the pairs that ended, in place.
void PhysicsWorld::setAgainstLastPairs() {
    const auto byKey = [](const Contact& l, const Contact& r) { return l.key < r.key; };
    const bool nothingBegun = std::all_of(fresh_.begin(), fresh_.end(), [&](const Contact& c) {
        return std::binary_search(contacts_.begin(), contacts_.end(), c, byKey);
    });
    if (nothingBegun) {
        dropEndedPairs();
    } else {
        mergeWithFoundPairs();
    }
}

void PhysicsWorld::dropEndedPairs() {
    std::size_t now = 0;
    std::size_t kept = 0;
    for (std::size_t old = 0; old < contacts_.size(); ++old) {
        const Contact& last = contacts_[old];
        while (now < fresh_.size() && fresh_[now].key < last.key) {
            ++now;
        }
        if (lastPairStays(last, now < fresh_.size() && fresh_[now].key == last.key)) {
            if (kept != old) {
                contacts_[kept] = last;
            }
            ++kept;
        } else {
            countContact(last, -1);
            ended_.push_back(last);
        }
    }
    contacts_.resize(kept);
}

void PhysicsWorld::mergeWithFoundPairs() {
    merged_.clear();
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < contacts_.size() || now < fresh_.size()) {
        if (now == fresh_.size() ||
            (old < contacts_.size() && contacts_[old].key < fresh_[now].key)) {
            const Contact& last = contacts_[old++];
            if (lastPairStays(last, false)) {
                merged_.push_back(last);
            } else {
                countContact(last, -1);
                ended_.push_back(last);
            }
        } else if (old == contacts_.size() || fresh_[now].key < contacts_[old].key) {
            countContact(fresh_[now], +1);
            begun_.push_back(merged_.size());
            merged_.push_back(fresh_[now++]);
        } else {
            merged_.push_back(contacts_[old++]);
            ++now;
        }
    }
    contacts_.swap(merged_);
}

void PhysicsWorld::countContact(const Contact& contact, int change) {
    contact.first->contactCount_ += static_cast<std::uint32_t>(change);
    contact.second->contactCount_ += static_cast<std::uint32_t>(change);
}

// Every pair with at least one moved body, tested afresh.
void PhysicsWorld::testMovedPairs() {
    fresh_.clear();
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!active_[i].moved) {
            continue;
        }
        const Proxy proxy = active_[i];
        for (std::size_t j = 0; j < count; ++j) {
            // A pair of two moved bodies is tested once, from the earlier one.
            if (j == i || (j < i && active_[j].moved) || !proxy.overlaps(active_[j])) {
                continue;
            }
            PhysicsBody& a = *active_[std::min(i, j)].body;
            PhysicsBody& b = *active_[std::max(i, j)].body;
            const bool tested = isTested(a, b);
            if ((!tested && !masksCollide(a, b)) ||
                !collide(a.getWorldShape(), b.getWorldShape())) {
                continue;
            }
            const bool swap = b.circle_ && !a.circle_;
            fresh_.push_back(Contact{swap ? &b : &a, swap ? &a : &b, PairKey{a.serial_, b.serial_},
                                     tested, false, false});
        }
    }
    std::sort(fresh_.begin(), fresh_.end(),
              [](const Contact& l, const Contact& r) { return l.key < r.key; });
}

void PhysicsWorld::reportSeparations(const std::vector<Contact>& ended) {
    if (!onContactSeparate) {
        return;
    }
    for (const Contact& contact : ended) {
        if (contact.reported) {
            PhysicsContact event(contact.first, contact.second);
            onContactSeparate(event);
        }
    }
}

// A handler may move a body or send it away, so each new pair is looked at again right before
// it is reported: one that no longer overlaps, or whose body is leaving, is not reported and
// will be found again if it still overlaps next step.
void PhysicsWorld::reportBegins() {
    bool anyDropped = false;
    for (const std::size_t index : begun_) {
        Contact& contact = contacts_[index];
        if (isLeaving(contact.first) || isLeaving(contact.second) ||
            !collide(contact.first->getWorldShape(), contact.second->getWorldShape())) {
            contact.dropped = true;
            anyDropped = true;
            continue;
        }
        if (!contact.reported) {
            contact.answeredTrue = true;
            continue;
        }
        PhysicsContact event(contact.first, contact.second);
        const bool answer = onContactBegin ? onContactBegin(event) : true;
        contacts_[index].answeredTrue = answer;
    }
    if (anyDropped) {
        std::erase_if(contacts_, [this](const Contact& contact) {
            if (contact.dropped) {
                countContact(contact, -1);
            }
            return contact.dropped;
        });
    }
}

// Pushes each colliding pair apart along its normal, by inverse mass, and reflects the part of
// the velocity that closes the gap with the pair's restitution. A body placed or given a
// velocity by a handler during this step keeps what it was given.
void PhysicsWorld::respond() {
    for (const Contact& contact : contacts_) {
        PhysicsBody& a = *contact.first;
        PhysicsBody& b = *contact.second;
        if (!contact.answeredTrue || !masksCollide(a, b) || isLeaving(&a) || isLeaving(&b)) {
            continue;
        }
        const float inverseA = inverseMass(a);
        const float inverseB = inverseMass(b);
        if (inverseA + inverseB == 0.0f) {
            continue;
        }
        const std::optional<Manifold> manifold = collide(a.getWorldShape(), b.getWorldShape());
        if (!manifold) {
            continue;
        }
        const Vec2 normal = manifold->normal;

        const float pushA = a.placedDuringStep_ ? 0.0f : inverseA;
        const float pushB = b.placedDuringStep_ ? 0.0f : inverseB;
        if (pushA + pushB > 0.0f && manifold->depth > 0.0f) {
            const Vec2 separation = normal * (manifold->depth / (pushA + pushB));
            a.moveBy(separation * -pushA);
            b.moveBy(separation * pushB);
        }

        const float turnA = a.velocitySetDuringStep_ ? 0.0f : inverseA;
        const float turnB = b.velocitySetDuringStep_ ? 0.0f : inverseB;
        const float closing = (b.velocity_ - a.velocity_).dot(normal);
        if (turnA + turnB > 0.0f && closing < 0.0f) {
            const float restitution = a.material_.restitution * b.material_.restitution;
            const float impulse = -(1.0f + restitution) * closing / (turnA + turnB);
            a.changeVelocity(a.velocity_ - normal * (impulse * turnA));
            b.changeVelocity(b.velocity_ + normal * (impulse * turnB));
        }
    }
}

void PhysicsWorld::applyPendingChanges() {
    std::vector<PendingChange> changes;
    changes.swap(pending_);
    for (const PendingChange& pending : changes) {
        apply(pending.change, pending.body);
        pending.body->release();
    }
}

} // namespace engine
