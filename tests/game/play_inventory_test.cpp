// The inventory every level is built from: what stands where before the layout moves anything,
// the drawing order, the heads-up display and the bodies with their kinds.

#include "play_fixture.h"

#include "play/BodyKind.h"
#include "play/levels/LevelRecords.h"

#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace playtest;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// A play layer that stops after the first stage of the set-up.
class InventoryOnly : public Game {
public:
    // The qualified call runs the base layer's init without virtual dispatch, so only
    // createInventory adds pieces and no layout moves them afterwards. The layer is never put in a
    // scene; the test reads its state directly, without running a frame.
    static InventoryOnly* create() {
        auto* layer = new InventoryOnly();
        EXPECT_TRUE(layer->engine::Layer::init());
        layer->createInventory();
        layer->autorelease();
        return layer;
    }
};

// Finds the label by type among the layer's direct children and returns the first one, or null
// when there is none. A second direct label drawn earlier would be picked up instead.
engine::Label* levelLabelOf(const Game* game) {
    for (Node* child : game->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            return label;
        }
    }
    return nullptr;
}

// A node's place in the child list stands for its place in the drawing order: a higher index is
// drawn later and so on top. A node that is not a child records a failure but does not stop the
// test, and the result is then the child count, one past the last valid index.
std::size_t drawIndexOf(const Game* game, const Node* node) {
    const auto& children = game->getChildren();
    const auto it = std::find(children.begin(), children.end(), node);
    EXPECT_NE(it, children.end());
    return static_cast<std::size_t>(it - children.begin());
}

} // namespace

TEST_F(PlayTest, LevelLabelShowsThreeDigits) {
    const struct {
        int level;
        const char* text;
    } cases[] = {{7, "007"}, {1, "001"}, {150, "150"}, {151, "151"}};
    for (const auto& c : cases) {
        const Game* game = buildLevel(c.level);
        const engine::Label* label = levelLabelOf(game);
        ASSERT_NE(label, nullptr) << c.level;
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getLocalZOrder(), 100);
        EXPECT_EQ(label->getTag(), 0);
        EXPECT_EQ(label->getPosition(), (Vec2{578.84f, 734.69f}));
        EXPECT_EQ(label->getColor(), (engine::Color3B{160, 51, 21}));
    }
}

// Before the layout: the window holds only the background, the rain, the heads-up display, the
// ball with the hidden goal ball, the goal, the probes near the origin and the stars and hit
// areas at the origin. Everything else waits far outside.
TEST_F(PlayTest, BeforeTheLayoutOnlyTheFixedPiecesAreInTheWindow) {
    // Set by hand because this test bypasses buildLevel, which otherwise sets the level before the
    // layer is made.
    WhichLevel = 8;
    InventoryOnly* game = InventoryOnly::create();

    std::set<const Node*> expectedInside = {
        game->background, game->ballProbeSmall, game->ballProbe, game->pauseButton,
        game->goalBall,   game->ball,           game->goal,      levelLabelOf(game)};
    expectedInside.insert(game->stars.begin(), game->stars.end());
    expectedInside.insert(game->playerHitAreas.begin(), game->playerHitAreas.end());
    int plates = 0;
    int rain = 0;
    // The plates and the rain are recognised by image and by type. The two counts matter: a
    // missing plate would simply never enter the expected set, and the position loop below would
    // still pass.
    for (Node* child : game->getChildren()) {
        const std::string image = imageOf(child);
        if (image == "bg_scores.png" || image == "bg_stars.png" || image == "bg_paused.png") {
            ++plates;
            expectedInside.insert(child);
        }
        if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) {
            ++rain;
            expectedInside.insert(child);
        }
    }
    EXPECT_EQ(plates, 3);
    EXPECT_EQ(rain, 1);

    for (Node* child : game->getChildren()) {
        // The comparison works both ways. A listed piece that is parked fails, and so does an
        // unlisted piece that was left in the window. Parked means 9000 or more on either axis.
        EXPECT_EQ(!isParked(child), expectedInside.count(child) == 1)
            << imageOf(child) << " at " << child->getPositionX() << ", " << child->getPositionY();
    }
    EXPECT_EQ(game->ball->getPosition(), (Vec2{407.0f, 220.0f}));
    // The goal ball starts exactly under the ball, so it has to stay hidden here.
    EXPECT_EQ(game->goalBall->getPosition(), (Vec2{407.0f, 220.0f}));
    EXPECT_FALSE(game->goalBall->isVisible());
    EXPECT_EQ(game->goal->getPosition(), (Vec2{794.0f, 568.0f}));
    EXPECT_EQ(game->ballProbeSmall->getPosition(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(game->ballProbe->getPosition(), (Vec2{1.0f, 1.0f}));
    for (const Sprite* star : game->stars) {
        EXPECT_EQ(star->getPosition(), (Vec2{0.0f, 0.0f}));
    }
    for (const Sprite* hitArea : game->playerHitAreas) {
        EXPECT_EQ(hitArea->getPosition(), (Vec2{0.0f, 0.0f}));
        EXPECT_EQ(hitArea->getOpacity(), 1);
    }
}

// The offset here is 168 units. Pieces on the left have it subtracted and pieces on the right have
// it added, while the score plate in the middle stays at 512. Negative positions are therefore
// expected: the star plate ends up at 134.97 - 168 = -33.03.
TEST_F(PlayTest, HeadsUpDisplayMovesOutwardsByTheWideScreenOffset) {
    const Game* game = buildLevel(1);
    EXPECT_EQ(game->pauseButton->getPosition(), (Vec2{168.0f + 967.26f, 735.1f}));
    std::vector<Vec2> plates;
    for (Node* child : game->getChildren()) {
        const std::string image = imageOf(child);
        if (image == "bg_stars.png") {
            EXPECT_EQ(child->getPosition(), (Vec2{134.97f - 168.0f, 735.1f}));
        } else if (image == "bg_paused.png") {
            EXPECT_EQ(child->getPosition(), (Vec2{168.0f + 889.03f, 735.1f}));
        } else if (image == "bg_scores.png") {
            EXPECT_EQ(child->getPosition(), (Vec2{512.0f, 733.6f}));
            EXPECT_EQ(child->getLocalZOrder(), 50);
        }
    }
    // The slots are 68.68 apart. The third one sits at 735.09 instead of 735.1, and the check
    // compares whole positions, so the difference has to stay in the table.
    const Vec2 slots[3] = {
        {50.26f - 168.0f, 735.1f}, {118.94f - 168.0f, 735.1f}, {187.62f - 168.0f, 735.09f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game->hudEmptyStars[i]->getPosition(), slots[i]);
        EXPECT_EQ(imageOf(game->hudEmptyStars[i]), "star_empty_gameplay.png");
    }
}

TEST_F(PlayTest, ShadowsDrawUnderTheirPiecesExceptTheMagnets) {
    const Game* game = buildLevel(8);
    // The magnet is the exception and is checked the other way round, so moving its shadow below
    // it also fails the test.
    EXPECT_GT(drawIndexOf(game, game->magnetShadow), drawIndexOf(game, game->magnet));

    // Piece and image source are separate because they differ for the gate lock: its shadow must
    // lie under the gate but copies the image of the lock. For the other entries both are the same
    // sprite.
    struct Shadowed {
        const Sprite* shadow;
        const Sprite* piece;       // drawn over the shadow
        const Sprite* imageSource; // the image the shadow copies
    };
    std::vector<Shadowed> shadowed = {
        {game->block1Shadow, game->block1, game->block1},
        {game->block2Shadow, game->block2, game->block2},
        {game->goalShadow, game->goal, game->goal},
        // The gate lock's shadow comes before the gate itself, the lock much later.
        {game->gateLockShadow, game->gateOpen, game->gateLock},
        {game->keyShadow, game->key, game->key},
        {game->goalLockShadow, game->goalLock, game->goalLock},
        {game->blockerShadow, game->blocker, game->blocker}};
    // Shadows and pieces are paired by index, so shadow i must belong to piece i. With the seven
    // single pieces, four opponents, four obstacles and eight players this makes 23 pairs.
    for (std::size_t i = 0; i < 4; ++i) {
        shadowed.push_back({game->opponentShadows[i], game->opponents[i], game->opponents[i]});
        shadowed.push_back({game->obstacleShadows[i], game->obstacles[i], game->obstacles[i]});
    }
    for (std::size_t i = 0; i < 8; ++i) {
        shadowed.push_back({game->playerShadows[i], game->players[i], game->players[i]});
    }
    for (const Shadowed& s : shadowed) {
        // Both indices come from the same child list, so the smaller one is drawn first and lies
        // underneath.
        EXPECT_LT(drawIndexOf(game, s.shadow), drawIndexOf(game, s.piece)) << imageOf(s.piece);
        EXPECT_EQ(s.shadow->getColor(), engine::colors::black) << imageOf(s.piece);
        EXPECT_EQ(s.shadow->getOpacity(), 50) << imageOf(s.piece);
        EXPECT_EQ(imageOf(s.shadow), imageOf(s.imageSource));
    }
}

// The ball is drawn over every piece and the goal over every z-order-0 piece; only the score
// plate, the level label, the help page, the rain and the confetti come later.
TEST_F(PlayTest, BallDrawsOverEveryPieceAndTheGoalOverFlatPieces) {
    const Game* game = buildLevel(96);
    const std::size_t ballIndex = drawIndexOf(game, game->ball);
    const std::size_t goalIndex = drawIndexOf(game, game->goal);
    EXPECT_EQ(game->ball->getLocalZOrder(), 20);
    EXPECT_EQ(game->goal->getLocalZOrder(), 1);
    const auto& children = game->getChildren();
    // Each child is sorted by its z-order into what must come before the goal, before the ball or
    // after the ball. The goal itself has z-order 1, so it skips the first check and must only
    // come before the ball. A child at 20 or more that is not the ball must come later and have
    // one of the four listed z-orders, so a new overlay with another value needs adding here.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int z = children[i]->getLocalZOrder();
        if (z <= 0) {
            EXPECT_LT(i, goalIndex) << imageOf(children[i]);
        }
        if (z < 20) {
            EXPECT_LT(i, ballIndex) << imageOf(children[i]);
        } else if (children[i] != game->ball) {
            EXPECT_GT(i, ballIndex) << imageOf(children[i]);
            EXPECT_TRUE(z == 50 || z == 100 || z == 500 || z == 999) << z;
        }
    }
    // The gears come after every piece of the inventory in the same z-order.
    EXPECT_GT(drawIndexOf(game, game->gear1), drawIndexOf(game, game->blocker));
    EXPECT_GT(drawIndexOf(game, game->gear2), drawIndexOf(game, game->gear1));
}

namespace {

// The text only labels failure messages and may repeat, as it does for the four opponents. The
// owner is a plain pointer into the game, so an entry is of use only while that game exists.
struct ExpectedBody {
    const char* what;
    const Sprite* owner;
    BodyKind kind;
};

// The list has to be complete, because the test compares its length with the number of bodies
// found: 13 single entries, four opponents, four obstacles and eight hit areas make 29. A piece
// that gains a body needs an entry here. Some kinds are shared: a star's area carries the same
// kind as the star, and the goal lock counts as a block.
std::vector<ExpectedBody> bodiesOf(const Game* game) {
    std::vector<ExpectedBody> bodies = {
        {"ball", game->ball, BodyKind::Ball},
        {"block1", game->block1, BodyKind::Block},
        {"block2", game->block2, BodyKind::Block},
        {"goal", game->goal, BodyKind::Goal},
        {"gate", game->gateOpen, BodyKind::GateClosed},
        {"star 1", game->stars[0], BodyKind::Star1},
        {"star 2", game->stars[1], BodyKind::Star2},
        {"star 3", game->stars[2], BodyKind::Star3},
        {"star 1 area", game->starAltArea1, BodyKind::Star1},
        {"star 2 area", game->starAltArea2, BodyKind::Star2},
        {"star 3 area", game->starAltArea3, BodyKind::Star3},
        {"goal lock", game->goalLock, BodyKind::Block},
        {"blocker", game->blocker, BodyKind::BlockerOff},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        bodies.push_back({"opponent", game->opponents[i], BodyKind::Opponent});
        bodies.push_back({"obstacle", game->obstacles[i], BodyKind::Obstacle});
    }
    for (std::size_t i = 0; i < 8; ++i) {
        bodies.push_back({"hit area", game->playerHitAreas[i], BodyKind::Player});
    }
    return bodies;
}

} // namespace

// Right after the set-up every body has its starting kind, also in levels that never use the
// piece: the gate is closed and the blocker inactive everywhere.
TEST_F(PlayTest, BodiesCarryTheirKindsRightAfterSetUpInEveryLevel) {
    for (int level : {1, 2, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150, 151}) {
        const Game* game = buildLevel(level);
        // Counting the bodies on the layer's direct children catches one that nobody listed; the
        // loop over the expected entries catches one that is missing or has the wrong kind.
        std::size_t bodyCount = 0;
        for (const Node* child : game->getChildren()) {
            bodyCount += child->getPhysicsBody() != nullptr ? 1 : 0;
        }
        const std::vector<ExpectedBody> expected = bodiesOf(game);
        EXPECT_EQ(bodyCount, expected.size()) << "level " << level;
        for (const ExpectedBody& e : expected) {
            const engine::PhysicsBody* body = e.owner->getPhysicsBody();
            // Stops the test here, since the checks below read through this pointer.
            ASSERT_NE(body, nullptr) << e.what << " in level " << level;
            // The kind is read back from the collision mask, so changing that mask also changes
            // what the body counts as. The category has all bits set and the contact mask is 1, so
            // combining the two never gives zero for any pair of these bodies.
            EXPECT_EQ(bodyKindOfMask(body->getCollisionBitmask()), e.kind)
                << e.what << " in level " << level;
            EXPECT_EQ(body->getContactTestBitmask(), 1) << e.what;
            EXPECT_EQ(body->getCategoryBitmask(), engine::PhysicsBody::kAllBits) << e.what;
            EXPECT_FALSE(body->isGravityEnabled()) << e.what;
            // The ball alone is dynamic; for every other kind the right side is false, and a
            // dynamic body would fail.
            EXPECT_EQ(body->isDynamic(), e.kind == BodyKind::Ball) << e.what;
        }
        // Both names must lead to the same body object, so that a change made through one is seen
        // through the other.
        EXPECT_EQ(game->gateBody, game->gateOpen->getPhysicsBody());
        // These pieces must not take part in collisions through a body of their own. The goal
        // ball, for one, starts at the same point as the ball.
        for (const Sprite* unbodied :
             {game->key, game->magnet, game->toggleSwitch, game->toggleTrigger, game->gateLock,
              game->goalBall, game->ballProbe, game->ballProbeSmall, game->launchHint}) {
            EXPECT_EQ(unbodied->getPhysicsBody(), nullptr) << imageOf(unbodied);
        }
        // The visible players have no body either; the matching hit areas carry the Player kind
        // instead.
        for (const Sprite* player : game->players) {
            EXPECT_EQ(player->getPhysicsBody(), nullptr);
        }
    }
}

TEST_F(PlayTest, BodyMaterialsMassesAndTurning) {
    const Game* game = buildLevel(1);
    const engine::PhysicsBody* ballBody = game->ball->getPhysicsBody();
    EXPECT_TRUE(ballBody->isCircle());
    EXPECT_FLOAT_EQ(ballBody->getMaterial().restitution, 1.0f);
    EXPECT_FLOAT_EQ(ballBody->getMaterial().friction, 0.0f);
    EXPECT_FLOAT_EQ(ballBody->getAngularDamping(), 10.0f);

    // One hit area stands for all eight. Unlike the pieces checked below, it must not be able to
    // turn.
    const engine::PhysicsBody* hitArea = game->playerHitAreas[3]->getPhysicsBody();
    EXPECT_FLOAT_EQ(hitArea->getMaterial().restitution, 1.0f);
    EXPECT_FLOAT_EQ(hitArea->getMass(), 80.0f);
    EXPECT_FALSE(hitArea->isRotationEnabled());

    // A sample of the pieces that share one material and mass; one opponent and one obstacle stand
    // for their groups of four.
    for (const Sprite* eight : {game->block1, game->block2, game->opponents[0], game->obstacles[2],
                                game->goalLock, game->blocker}) {
        EXPECT_FLOAT_EQ(eight->getPhysicsBody()->getMass(), 8.0f) << imageOf(eight);
        EXPECT_FLOAT_EQ(eight->getPhysicsBody()->getMaterial().restitution, 0.5f);
        EXPECT_FLOAT_EQ(eight->getPhysicsBody()->getMaterial().friction, 0.5f);
        EXPECT_TRUE(eight->getPhysicsBody()->isRotationEnabled());
    }
}

// Once the scene runs, every box takes its sprite's place and scale in the scene: a fraction of
// the image, times the piece's scale, times the layer's horizontal squeeze.
TEST_F(PlayTest, BoxesAreFractionsOfTheImageScaledWithTheirPieces) {
    Game* game = runLevel(1);
    // Each size is written as image size, divisor and piece scale, so its origin stays visible.
    // The goal is 200 / 4 * 0.7 = 35 wide and 160 / 4 * 0.7 = 28 high. Entries with plain numbers,
    // such as the gate, have no such derivation here.
    const struct {
        const char* what;
        const Sprite* owner;
        Vec2 size; // unsqueezed, in layer units
    } cases[] = {
        {"goal", game->goal, {200 / 4.0f * 0.7f, 160 / 4.0f * 0.7f}},
        {"block1", game->block1, {90 / 1.5f, 90 / 1.2f}},
        {"block2", game->block2, {180 / 2.0f, 60 / 2.0f}},
        {"gate", game->gateOpen, {90, 90}},
        {"star", game->stars[1], {20, 20}},
        {"star area", game->starAltArea2, {220, 220}},
        {"opponent", game->opponents[0], {100 / 2.0f * 0.8f, 100 / 1.4f * 0.8f}},
        {"obstacle", game->obstacles[0], {90 / 1.9f, 90 / 1.3f}},
        {"hit area", game->playerHitAreas[0], {100 / 4.7f, 100 / 4.7f}},
        {"goal lock", game->goalLock, {120 / 1.1f * 0.7f, 120 / 1.3f * 0.7f}},
        {"blocker", game->blocker, {50, 120}},
    };
    for (const auto& c : cases) {
        const engine::WorldShape& shape = c.owner->getPhysicsBody()->getWorldShape();
        // Half extents are only compared once the shape is known to be a box.
        ASSERT_EQ(shape.kind, engine::WorldShape::Kind::Box) << c.what;
        // The squeeze of 0.75 applies to the width alone. For the goal, 35 becomes 26.25 in the
        // scene while the height stays 28.
        EXPECT_NEAR(shape.halfExtents.x * 2.0f, c.size.x * 0.75f, 1e-3f) << c.what;
        EXPECT_NEAR(shape.halfExtents.y * 2.0f, c.size.y, 1e-3f) << c.what;
    }
    // The goal's centre in the scene is where the squeeze shows the goal.
    const engine::WorldShape& goal = game->goal->getPhysicsBody()->getWorldShape();
    // The squeeze works around the middle of the screen at 512: the layout puts the goal at 900,
    // which is 388 to the right, and 0.75 * 388 = 291 gives 803. The height of 488 is unchanged.
    EXPECT_NEAR(goal.center.x, 512.0f + 0.75f * (900.0f - 512.0f), 1e-3f);
    EXPECT_NEAR(goal.center.y, 488.0f, 1e-3f);
    EXPECT_EQ(game->getScene()->getPhysicsWorld()->getGravity(), (Vec2{0.0f, 0.0f}));
}

TEST_F(PlayTest, IdleActionsAndTheStartWhistle) {
    Game* game = runLevel(66);
    // The key and its shadow rock in step; the stars with them.
    driver().advanceSeconds(1.0f);
    // The tolerance of one degree absorbs the frames spent on starting the scene. The followers
    // are compared with the key itself, not with -25, so they must be in the same phase.
    EXPECT_NEAR(game->key->getRotation(), -25.0f, 1.0f);
    EXPECT_FLOAT_EQ(game->keyShadow->getRotation(), game->key->getRotation());
    EXPECT_FLOAT_EQ(game->stars[2]->getRotation(), game->key->getRotation());
    // The magnet squashes after its 2 s wait, its shadow with it: 0.4 s into the squash.
    driver().advanceSeconds(1.4f);
    // The time adds up to 1.0 + 1.4 = 2.4 s since the scene took the stage. Only the height
    // shrinks; the width must stay at 1.
    EXPECT_NEAR(game->magnet->getScaleY(), 0.6f, 0.035f);
    EXPECT_FLOAT_EQ(game->magnet->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(game->magnetShadow->getScaleY(), game->magnet->getScaleY());

    std::vector<engine::AudioEvent> whistles;
    // Stop events are kept whatever their file, because they are matched to the whistle by id
    // further down. A stop of any other effect in this time would therefore raise the count above
    // two.
    for (const engine::AudioEvent& e : audio().events()) {
        if (e.file == "whistle.mp3" || e.kind == engine::AudioEventKind::StopEffect) {
            whistles.push_back(e);
        }
    }
    ASSERT_EQ(whistles.size(), 2u);
    EXPECT_EQ(whistles[0].kind, engine::AudioEventKind::PlayEffect);
    // The whistle loops, so it does not end by itself: the stop event has to carry the id of this
    // very sound.
    EXPECT_TRUE(whistles[0].loop);
    EXPECT_EQ(whistles[1].kind, engine::AudioEventKind::StopEffect);
    EXPECT_EQ(whistles[1].id, whistles[0].id);
    // 0.5 s after the scene starts (the frame it takes the stage and the frame its actions first
    // step come on top), for 0.47 s: 29 frames.
    EXPECT_GE(whistles[0].frame, 30);
    // At 60 frames a second 0.5 s is 30 frames, and the two extra start-up frames give the upper
    // bound of 32. The length is exact: 0.47 * 60 = 28.2, so the stop falls on the 29th frame
    // after the start.
    EXPECT_LE(whistles[0].frame, 32);
    EXPECT_EQ(whistles[1].frame - whistles[0].frame, 29);
}
