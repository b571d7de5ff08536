#include "core_fixture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using coretest::CoreTest;

namespace {

// Tells the test when it dies.
class WatchedNode : public Node {
public:
    // The new node's first reference goes to the pool, so it dies at the end of the frame unless a
    // parent or someone else retains it.
    static WatchedNode* create(bool& destroyed) {
        auto* node = new WatchedNode(destroyed);
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { destroyed_ = true; }

private:
    // Clears the flag at birth, so that a true value can only come from the destructor.
    explicit WatchedNode(bool& destroyed) : destroyed_(destroyed) { destroyed_ = false; }
    // Refers to a local of the test, so the node has to die before that local goes out of scope.
    bool& destroyed_;
};

// Compares with a tolerance because turned boxes come from sines and cosines and rarely land on
// exact values.
void expectRectNear(const Rect& actual, const Rect& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kTolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kTolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

} // namespace

TEST_F(CoreTest, AutoreleasedNodesLiveUntilTheEndOfTheFrameUnlessSomeoneHoldsThem) {
    Scene* scene = runScene(Scene::create());
    bool strayDestroyed = false;
    bool keptDestroyed = false;
    bool removedDestroyed = false;
    // Gets no parent, so the pool's reference is its only one.
    WatchedNode::create(strayDestroyed);
    scene->addChild(WatchedNode::create(keptDestroyed));
    Node* removed = WatchedNode::create(removedDestroyed);
    scene->addChild(removed);
    EXPECT_FALSE(strayDestroyed);

    // The pool drops its references in this frame. The two nodes with a parent survive on the
    // parent's reference.
    driver().advanceFrames(1);
    EXPECT_TRUE(strayDestroyed);
    EXPECT_FALSE(keptDestroyed);
    EXPECT_FALSE(removedDestroyed);

    // With the pool's reference gone, removal destroys the node at once, and the pointer must not
    // be used after this line.
    removed->removeFromParent();
    EXPECT_TRUE(removedDestroyed) << "the parent held the last reference";
    scene->removeAllChildren(); // before the flags go out of scope
    EXPECT_TRUE(keptDestroyed);
}

TEST_F(CoreTest, ChildrenDrawByZOrderThenByArrival) {
    std::vector<std::string> drawn;
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(drawn));
    Scene* scene = runScene(Scene::create());
    Node* parent = Sprite::createWithTexture(coretest::makeTexture("parent"));
    scene->addChild(parent);
    const auto add = [&](const char* name, int z) {
        parent->addChild(Sprite::createWithTexture(coretest::makeTexture(name)), z);
    };
    // Added out of z-order on purpose, with two pairs of equal z, so that sorting and arrival can
    // be told apart.
    add("top", 5);
    add("first0", 0);
    add("below", -1);
    add("second0", 0);
    add("alsoTop", 5);
    // Drops what earlier frames may have drawn, so the list holds the next frame only.
    drawn.clear();
    driver().advanceFrames(1);
    // Children with a negative z draw before the parent itself, those at 0 or above after it.
    // Equal z keeps the order of adding.
    EXPECT_THAT(drawn, ::testing::ElementsAre("draw below", "draw parent", "draw first0",
                                              "draw second0", "draw top", "draw alsoTop"));

    // Re-ordering makes the child the latest arrival of its new z-order.
    parent->getChildren().front()->setLocalZOrder(5);
    drawn.clear();
    driver().advanceFrames(1);
    EXPECT_THAT(drawn, ::testing::ElementsAre("draw parent", "draw first0", "draw second0",
                                              "draw top", "draw alsoTop", "draw below"));
}

// A global z-order lifts a node, with its children, out of its siblings' order into the scene's.
TEST_F(CoreTest, GlobalZOrdersDrawBeforeOrAfterTheRestOfTheScene) {
    struct Case {
        const char* name;
        int front, back, child; // global z-orders of "front", "back" and back's child "inner"
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"none: the tree's order", 0, 0, 0, {"back", "inner", "front", "last"}},
        {"above 0 after the rest", 0, 1, 0, {"front", "last", "back", "inner"}},
        {"below 0 before the rest", -1, 0, 0, {"front", "back", "inner", "last"}},
        {"lower values first", 0, 3, 2, {"front", "last", "inner", "back"}},
        {"equal values in tree order", 2, 2, 0, {"last", "back", "inner", "front"}},
        {"a child leaves its parent", 0, 0, -4, {"inner", "back", "front", "last"}},
    };
    std::vector<std::string> drawn;
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(drawn));
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        const auto sprite = [](const char* name) {
            return Sprite::createWithTexture(coretest::makeTexture(name));
        };
        Node* back = sprite("back");
        Node* inner = sprite("inner");
        Node* front = sprite("front");
        back->addChild(inner);
        scene->addChild(back);
        scene->addChild(front);
        scene->addChild(sprite("last"));
        front->setGlobalZOrder(c.front);
        back->setGlobalZOrder(c.back);
        inner->setGlobalZOrder(c.child);
        drawn.clear();
        driver().advanceFrames(1);
        std::vector<std::string> expected;
        for (const std::string& name : c.drawn) {
            expected.push_back("draw " + name);
        }
        EXPECT_EQ(drawn, expected) << c.name;
    }
}

TEST_F(CoreTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    std::vector<std::string> drawn;
    director().setRenderer(std::make_unique<coretest::RecordingRenderer>(drawn));
    Scene* scene = runScene(Scene::create());
    Node* hidden = Sprite::createWithTexture(coretest::makeTexture("hidden"));
    // The child itself stays visible; it is left out because its parent is hidden.
    hidden->addChild(Sprite::createWithTexture(coretest::makeTexture("child")));
    hidden->setVisible(false);
    scene->addChild(hidden);
    scene->addChild(Sprite::createWithTexture(coretest::makeTexture("shown")));
    drawn.clear();
    driver().advanceFrames(1);
    EXPECT_THAT(drawn, ::testing::ElementsAre("draw shown"));
}

TEST_F(CoreTest, FindsChildrenByTagAndCountsThem) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(Node::create(), 0, 1);
    // The z-order comes before the tag. The values differ, so swapping them would show.
    parent->addChild(tagged, 3, 7);
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(tagged->getParent(), parent);
}

// One row of the table below: a 40x20 sprite centred at (100, 100) is turned and scaled, and its
// box is expected in the parent's space.
struct BoxCase {
    const char* what;
    float rotation;
    float scaleX;
    float scaleY;
    Rect expected;
};

TEST_F(CoreTest, BoundingBoxesOfRotatedAndScaledSprites) {
    // Half the side of the turned box. The half sizes 20 and 10 both add to it, which gives about
    // 21.2, so the box runs from about 78.8 to 121.2 on both axes.
    const float half45 = 30.0f * std::sqrt(0.5f); // (20 + 10) * cos 45
    // Scale applies before rotation: 40x20 stretched by 2 along x is 80x20, and a quarter turn
    // makes it 20x80 with its origin at (90, 60). In the other order it would be 40x40. A negative
    // scale mirrors the sprite but still gives a box of positive width.
    const BoxCase cases[] = {
        {"plain", 0.0f, 1.0f, 1.0f, {80.0f, 90.0f, 40.0f, 20.0f}},
        {"quarter turn", 90.0f, 1.0f, 1.0f, {90.0f, 80.0f, 20.0f, 40.0f}},
        {"turn past a full circle", 450.0f, 1.0f, 1.0f, {90.0f, 80.0f, 20.0f, 40.0f}},
        {"eighth turn",
         45.0f,
         1.0f,
         1.0f,
         {100.0f - half45, 100.0f - half45, 2.0f * half45, 2.0f * half45}},
        {"stretched", 0.0f, 2.0f, 0.5f, {60.0f, 95.0f, 80.0f, 10.0f}},
        {"mirrored", 0.0f, -1.0f, 1.0f, {80.0f, 90.0f, 40.0f, 20.0f}},
        {"stretched then turned", 90.0f, 2.0f, 1.0f, {90.0f, 60.0f, 20.0f, 80.0f}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::create("box_40x20.png");
        // The table assumes this size; with another one, each case would fail for a misleading
        // reason.
        ASSERT_EQ(sprite->getContentSize(), Size(40.0f, 20.0f)) << "size read from the file";
        sprite->setPosition(100.0f, 100.0f);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        expectRectNear(sprite->getBoundingBox(), c.expected);
    }
}

TEST_F(CoreTest, BoxesThatOnlyTouchOverlap) {
    Sprite* left = Sprite::create("box_40x20.png");
    Sprite* right = Sprite::create("box_40x20.png");
    left->setPosition(100.0f, 100.0f);
    // The left box spans 80 to 120 and the right one 120 to 160, so they share just the edge at
    // 120. Moved to 140.5, the right one starts at 120.5 and leaves a gap of half a unit.
    right->setPosition(140.0f, 100.0f);
    EXPECT_TRUE(left->getBoundingBox().intersectsRect(right->getBoundingBox()));
    right->setPositionX(140.5f);
    EXPECT_FALSE(left->getBoundingBox().intersectsRect(right->getBoundingBox()));
}

TEST_F(CoreTest, RotationIsClockwiseInDegrees) {
    Node* node = Node::create();
    node->setRotation(90.0f);
    // With y pointing up, a clockwise quarter turn takes a point on the right to one straight
    // below.
    const Vec2 p = node->convertToWorldSpace({10.0f, 0.0f});
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, -10.0f, 1e-4f);
}

TEST_F(CoreTest, ALayerSqueezedAlongXKeepsTheScreenCentreInPlace) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    // The scale works around the layer's centre at x = 512, so its left edge moves to 128 and its
    // right edge to 896.
    layer->setScaleX(0.75f);
    EXPECT_EQ(layer->getContentSize(), Size(1024.0f, 768.0f));

    Sprite* piece = Sprite::create("square_10.png");
    layer->addChild(piece);
    for (const float x : {0.0f, 200.0f, 512.0f, 1024.0f}) {
        SCOPED_TRACE(x);
        piece->setPosition(x, 300.0f);
        // A position is given in the parent's space, so the parent has to convert it, not the
        // piece. For x = 200 the result is 512 - 312 * 0.75 = 278.
        const Vec2 onScreen = piece->getParent()->convertToWorldSpace(piece->getPosition());
        EXPECT_NEAR(onScreen.x, 512.0f + (x - 512.0f) * 0.75f, 1e-3f);
        EXPECT_NEAR(onScreen.y, 300.0f, 1e-3f);
        // The way back has to undo the squeeze exactly, or touches would miss the pieces that are
        // drawn.
        const Vec2 back = layer->convertToNodeSpace(onScreen);
        EXPECT_NEAR(back.x, x, 1e-3f);
        EXPECT_NEAR(back.y, 300.0f, 1e-3f);
    }
    // Boxes are in the parent's space: the squeeze does not change them.
    piece->setPosition(200.0f, 300.0f);
    expectRectNear(piece->getBoundingBox(), {195.0f, 295.0f, 10.0f, 10.0f});
    // The layer's own box is in the scene's space and does show the squeeze: 1024 * 0.75 = 768
    // wide, starting at 128.
    expectRectNear(layer->getBoundingBox(), {128.0f, 0.0f, 768.0f, 768.0f});
}

TEST_F(CoreTest, AMissingOrUnreadableImageGivesAnEmptySpriteAndOneWarning) {
    for (const char* file : {"no_such_image.png", "not_an_image.png"}) {
        SCOPED_TRACE(file);
        // Cleared for each file, so the single line expected below belongs to this file.
        director().getLog().clear();
        Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0.0f, 0.0f));
        EXPECT_EQ(sprite->getTexture(), nullptr);
        const auto lines = director().getLog().lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], ::testing::HasSubstr(file));
    }
}

TEST_F(CoreTest, ASpriteTakesTheSizeOfANewImage) {
    Sprite* sprite = Sprite::create("box_40x20.png");
    sprite->setTexture("square_10.png");
    // The size follows the new image; the old 40x20 is not kept as a frame to stretch it into.
    EXPECT_EQ(sprite->getContentSize(), Size(10.0f, 10.0f));
    EXPECT_EQ(director().getTextureCache()->addImage("square_10.png"), sprite->getTexture())
        << "decoded once, then cached by name";
}

TEST_F(CoreTest, TheCacheDropsOnlyUnusedTexturesWhenAsked) {
    Scene* scene = runScene(Scene::create());
    TextureCache& cache = *director().getTextureCache();
    scene->addChild(Sprite::create("box_40x20.png"));
    cache.addImage("square_10.png");
    // Lets the pool empty first, so that a reference still waiting there does not pass for a use
    // of the texture.
    driver().advanceFrames(1);
    ASSERT_EQ(cache.getTextureCount(), 2u);

    // The scene's sprite holds the first texture, while the second is left with the cache alone.
    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey("box_40x20.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("square_10.png"), nullptr);

    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(static_cast<Sprite*>(scene->getChildren().front())->getContentSize(),
              Size(40.0f, 20.0f))
        << "a sprite keeps its image when the cache forgets it";
}
