// Our physics world against Box2D on the same bodies, side by side in one run: the recorded
// flight of level 150 and the sixty-body world. Both are given every frame's placements as the
// play scene gives them (Box2D only where one changed, as a scene would move its bodies) and
// then stepped; both let every pair pass through and count the pairs that begin. The counter
// held to a target is ours_over_box2d (at most 0.7).

#include "physics_recording.h"
#include "sixty_body_world.h"

#include "bench_support.h"

#include "stage/ScriptTaps.h"

#include "play/Game.h"
#include "shell/SharedValues.h"

#include "engine/director/Director.h"
#include "platform/headless/HeadlessScript.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#ifdef KB_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using bench::RecordedFrame;
using bench::Recording;

// Both worlds step by this same time, so a recorded frame stands for the same span in each.
constexpr float kFrame = 1.0f / 60.0f;

// The three-star script of level 150 played on the headless stage, recorded from the shot on
// until the play scene leaves.
Recording recordLevel150Flight() {
    bench::BenchStage stage("kb-physics-peer-bench");
    WhichLevel = 150;
    engine::Scene* scene = Game::createScene();
    stage.show(scene);
    const std::map<long, engine::Vec2> taps =
        support::scriptTaps(KB_LEVELS_DIR "/level150_three_stars.txt");
    bench::WorldRecorder recorder;
    engine::Director* director = engine::Director::getInstance();
    const long last = taps.empty() ? 0 : taps.rbegin()->first + 600;
    for (long at = 0; at <= last && director->getRunningScene() == scene; ++at) {
        if (const auto tap = taps.find(at); tap != taps.end()) {
            stage.driver().tap(tap->second);
        }
        stage.driver().advanceFrames(1);
        if (!taps.empty() && at >= taps.begin()->first) {
            recorder.record(*scene->getPhysicsWorld());
        }
    }
    return recorder.recording();
}

Recording recordSixtyBodies() {
    bench::SixtyBodyWorld sixty;
    bench::WorldRecorder recorder;
    for (int i = 0; i < 600; ++i) {
        sixty.frame();
        recorder.record(sixty.world());
    }
    return recorder.recording();
}

// Our world given the recording's placements.
class OurReplay {
public:
    // With no gravity, and with a callback that refuses every contact, the recorded placements and
    // velocities decide the motion.
    OurReplay() {
        world_.setGravity({0.0f, 0.0f});
        world_.onContactBegin = [this](engine::PhysicsContact&) {
            ++begins_;
            return false;
        };
    }
    // The contact callback captures this, so the callback in a copy would still count into the
    // object it came from.
    OurReplay(const OurReplay&) = delete;
    OurReplay& operator=(const OurReplay&) = delete;

    // Places every body of the frame, drops those the frame no longer names, then steps. Dropping
    // comes before the step so that a body that has left cannot begin a contact.
    void frame(const RecordedFrame& frame) {
        ++stamp_;
        for (const bench::BodyState& state : frame) {
            Slot& slot = slotFor(state);
            slot.seen = stamp_;
            slot.body->setPosition(state.center);
            slot.body->setRotation(state.rotation);
            if (state.dynamic) {
                slot.body->setVelocity(state.velocity);
            }
        }
        // Every body of the frame has a slot by now, so equal counts mean nothing is stale and the
        // scan can be skipped. If one body leaves 60 as another joins, placed_ is 61 against 60
        // and the scan runs.
        if (frame.size() != placed_) {
            removeUnseen();
        }
        world_.step(kFrame);
    }
    int begins() const { return begins_; }

private:
    // A null body marks an id that is not in the world now; seen is the stamp of the last frame
    // that named it.
    struct Slot {
        engine::PhysicsBody* body = nullptr;
        std::uint64_t seen = 0;
    };

    // Counts the remaining bodies afresh while clearing, so placed_ matches the slots again
    // afterwards.
    void removeUnseen() {
        placed_ = 0;
        for (Slot& slot : slots_) {
            if (slot.body != nullptr && slot.seen != stamp_) {
                slot.body->removeFromWorld();
                slot.body = nullptr;
            }
            placed_ += slot.body != nullptr ? 1 : 0;
        }
    }

    // The recorder hands out ids upwards from 0, so they can index a vector. The reference holds
    // only until the next call, which may resize it.
    Slot& slotFor(const bench::BodyState& state) {
        if (state.id >= slots_.size()) {
            slots_.resize(state.id + 1);
        }
        Slot& slot = slots_[state.id];
        if (slot.body == nullptr) {
            slot.body = bodyFor(state);
            ++placed_;
        }
        return slot;
    }

    // Shape, masks and the dynamic flag come from the state that first names the id; later frames
    // change only placement and velocity. Half extents are doubled because createBox is given the
    // full size.
    engine::PhysicsBody* bodyFor(const bench::BodyState& state) {
        engine::PhysicsBody* body =
            state.circle ? engine::PhysicsBody::createCircle(state.radius)
                         : engine::PhysicsBody::createBox(
                               {state.halfExtents.x * 2.0f, state.halfExtents.y * 2.0f});
        body->setDynamic(state.dynamic);
        body->setGravityEnable(false);
        body->setCategoryBitmask(state.category);
        body->setCollisionBitmask(state.collision);
        body->setContactTestBitmask(state.contactTest);
        world_.addBody(body);
        return body;
    }

    engine::PhysicsWorld world_;
    std::vector<Slot> slots_; // by id
    std::size_t placed_ = 0;
    std::uint64_t stamp_ = 0;
    int begins_ = 0;
};

#ifdef KB_HAVE_BOX2D

// Box2D works in metres: the design's units are scaled down to keep its tolerances in range.
constexpr float kMetresPerUnit = 1.0f / 50.0f;

// Used for velocities as well as positions: 400 units per second become 8 metres per second.
b2Vec2 toMetres(engine::Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}

// Box2D turns counter-clockwise in radians, hence the sign: 90 degrees clockwise becomes about
// -1.57.
float toRadians(float degreesClockwise) {
    return -degreesClockwise * b2_pi / 180.0f;
}

class PassThroughListener : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++begins; }
    // Box2D enables a contact again at each step, so it has to be disabled here every time, not
    // once in BeginContact.
    void PreSolve(b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }
    int begins = 0;
};

class Box2DReplay {
public:
    Box2DReplay() : world_(b2Vec2(0.0f, 0.0f)) { world_.SetContactListener(&listener_); }
    // The world keeps the address of listener_, so this object must not be copied.
    Box2DReplay(const Box2DReplay&) = delete;
    Box2DReplay& operator=(const Box2DReplay&) = delete;

    // Follows the same order as OurReplay::frame, so both sides do comparable work per frame.
    void frame(const RecordedFrame& frame) {
        ++stamp_;
        for (const bench::BodyState& state : frame) {
            Placed& placed = placedFor(state);
            placed.seen = stamp_;
            // Compared with the last recorded placement, not with where Box2D has since moved the
            // body. SetTransform also updates the broad phase, a cost that unmoved bodies are
            // spared.
            if (placed.center != state.center || placed.rotation != state.rotation) {
                placed.body->SetTransform(toMetres(state.center), toRadians(state.rotation));
                placed.center = state.center;
                placed.rotation = state.rotation;
            }
            if (state.dynamic) {
                placed.body->SetLinearVelocity(toMetres(state.velocity));
            }
        }
        if (frame.size() != placedCount_) {
            destroyUnseen();
        }
        // Eight velocity and three position iterations.
        world_.Step(kFrame, 8, 3);
    }
    int begins() const { return listener_.begins; }

private:
    // Centre and rotation stay in the recording's units and degrees, so they compare exactly with
    // the next state.
    struct Placed {
        b2Body* body = nullptr;
        engine::Vec2 center;
        float rotation = 0.0f;
        std::uint64_t seen = 0;
    };

    // Box2D forbids destroying bodies during a step; frame calls this before Step.
    void destroyUnseen() {
        placedCount_ = 0;
        for (Placed& placed : placed_) {
            if (placed.body != nullptr && placed.seen != stamp_) {
                world_.DestroyBody(placed.body);
                placed.body = nullptr;
            }
            placedCount_ += placed.body != nullptr ? 1 : 0;
        }
    }

    Placed& placedFor(const bench::BodyState& state) {
        if (state.id >= placed_.size()) {
            placed_.resize(state.id + 1);
        }
        Placed& placed = placed_[state.id];
        if (placed.body == nullptr) {
            // Storing the placement used for creation lets frame skip SetTransform for a new body.
            // The caller overwrites the zero stamp at once.
            placed = {createBody(state), state.center, state.rotation, 0};
            ++placedCount_;
        }
        return placed;
    }

    b2Body* createBody(const bench::BodyState& state) {
        b2BodyDef definition;
        definition.type = state.dynamic ? b2_dynamicBody : b2_staticBody;
        definition.position = toMetres(state.center);
        definition.angle = toRadians(state.rotation);
        definition.bullet = false;
        b2Body* body = world_.CreateBody(&definition);
        // Both shapes are declared outside the branches so that the chosen one still exists at
        // CreateFixture, which makes its own copy.
        b2CircleShape circle;
        b2PolygonShape box;
        if (state.circle) {
            circle.m_radius = state.radius * kMetresPerUnit;
        } else {
            // SetAsBox takes half extents, so nothing is doubled here.
            box.SetAsBox(state.halfExtents.x * kMetresPerUnit,
                         state.halfExtents.y * kMetresPerUnit);
        }
        b2FixtureDef fixture;
        fixture.shape = state.circle ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.density = 1.0f;
        body->CreateFixture(&fixture);
        return body;
    }

    b2World world_;
    PassThroughListener listener_;
    std::vector<Placed> placed_; // by id
    std::size_t placedCount_ = 0;
    std::uint64_t stamp_ = 0;
};

// Times one whole pass. The replay keeps its bodies between passes, so the first frame of a pass
// follows on from the last frame of the one before.
template <typename Replay> double secondsToReplay(Replay& replay, const Recording& recording) {
    const auto started = std::chrono::steady_clock::now();
    for (const RecordedFrame& frame : recording) {
        replay.frame(frame);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Each iteration replays the recording once in each world, the one that goes first taking
// turns, so that a burst of other work on the machine lands on both; the ratio held to the
// target is the median of the iterations' own ratios, which one slow replay does not move.
void compareWithBox2D(benchmark::State& state, const Recording& recording) {
    OurReplay ours;
    Box2DReplay peer;
    // The first pass adds the bodies; the timed ones only move them.
    secondsToReplay(ours, recording);
    secondsToReplay(peer, recording);
    std::vector<double> oursSeconds;
    std::vector<double> peerSeconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool oursFirst = ratios.size() % 2 == 0;
        const double peerBefore = oursFirst ? 0.0 : secondsToReplay(peer, recording);
        const double oursNow = secondsToReplay(ours, recording);
        const double peerNow = oursFirst ? secondsToReplay(peer, recording) : peerBefore;
        oursSeconds.push_back(oursNow);
        peerSeconds.push_back(peerNow);
        ratios.push_back(oursNow / peerNow);
        state.SetIterationTime(oursNow);
    }
    const double frames = static_cast<double>(recording.size());
    state.counters["frames"] = frames;
    state.counters["ours_us_per_frame"] = medianOf(oursSeconds) / frames * 1e6;
    state.counters["box2d_us_per_frame"] = medianOf(peerSeconds) / frames * 1e6;
    state.counters["ours_over_box2d"] = medianOf(ratios);
    state.counters["ours_begins"] = ours.begins();
    state.counters["box2d_begins"] = peer.begins();
}

#else

// Keeps the same signature, so both benchmarks still build and show up as skipped with the reason.
void compareWithBox2D(benchmark::State& state, const Recording&) {
    state.SkipWithError("Box2D is not installed (Debian's libbox2d-dev): no peer to compare with");
}

#endif

void BM_PhysicsAgainstBox2DLevel150Flight(benchmark::State& state) {
    const Recording recording = recordLevel150Flight();
    compareWithBox2D(state, recording);
}
BENCHMARK(BM_PhysicsAgainstBox2DLevel150Flight)
    ->UseManualTime()
    ->Iterations(301)
    ->Unit(benchmark::kMillisecond);

void BM_PhysicsAgainstBox2DSixtyBodies(benchmark::State& state) {
    compareWithBox2D(state, recordSixtyBodies());
}
BENCHMARK(BM_PhysicsAgainstBox2DSixtyBodies)
    ->UseManualTime()
    ->Iterations(301)
    ->Unit(benchmark::kMillisecond);

} // namespace
