/*
 * Runs skeleton nodes on a recording stage: a node is created from a JSON and an atlas file and
 * added to the scene, and the main loop advances and draws it. Tests then read the node's pose,
 * the recorded draws or the log. The animation "wave" moves the arm from x = 10 to x = 20 in two
 * seconds, which serves as the clock for the timing checks.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"

#include "media_stage.h"

using namespace engine;

using SkeletonNode = MediaStage;

TEST_F(SkeletonNode, PositionPlacesTheSkeletonOriginInsideItsBox) {
    SkeletonAnimation* node =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    ASSERT_TRUE(node->hasSkeleton());
    EXPECT_EQ(node->getContentSize(), Size(100, 50));
    node->setPosition(512, 768);
    // The box reaches 50 to either side of the origin and 50 below it.
    EXPECT_EQ(node->getBoundingBox(), Rect(462, 718, 100, 50));

    SkeletonAnimation* half =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas", 0.5f);
    EXPECT_EQ(half->getContentSize(), Size(50, 25));
}

TEST_F(SkeletonNode, DrawsEachAttachmentFromItsAtlasRegion) {
    SkeletonAnimation* node =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    node->setPosition(200, 300);
    scene->addChild(node);
    director->mainLoop(1.0f / 60.0f);
    ASSERT_EQ(recorder->draws.size(), 2u);
    const auto& square = recorder->draws[0];
    const auto& bar = recorder->draws[1];
    EXPECT_NE(square.texture.find("tiny_page.png"), std::string::npos);
    EXPECT_EQ(square.source, Rect(0, 0, 8, 8));
    EXPECT_EQ(bar.source, Rect(8, 0, 4, 2));
    // The square's region corners land on the turned arm at (10, 0) from the origin.
    const Vec2 bottomLeft = square.toWorld.apply({0, 0});
    // The transform takes region coordinates to the stage: the node's position plus the skeleton's
    // corner (14, -4).
    EXPECT_NEAR(bottomLeft.x, 200 + 14, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 300 - 4, 1e-3f);
    const Vec2 topRight = square.toWorld.apply({8, 8});
    EXPECT_NEAR(topRight.x, 200 + 6, 1e-3f);
    EXPECT_NEAR(topRight.y, 300 + 4, 1e-3f);
    EXPECT_EQ(bar.tint, (Color4B{255, 0, 0, 128}));

    node->setOpacity(0);
    director->mainLoop(1.0f / 60.0f);
    // The node's opacity must reach the tint of each attachment, including the bar with its own
    // alpha of 128.
    for (const auto& draw : recorder->draws) {
        EXPECT_EQ(draw.tint.a, 0);
    }
}

TEST_F(SkeletonNode, AOneShotAnimationCompletesAndHoldsItsLastPose) {
    SkeletonAnimation* node =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    scene->addChild(node);
    EXPECT_TRUE(node->isComplete()); // nothing playing
    EXPECT_TRUE(node->setAnimation(0, "wave", false));
    EXPECT_FALSE(node->isComplete());
    runFor(1.0f);
    EXPECT_FALSE(node->isComplete());
    // Halfway, x is 10 + 5 = 15. One frame moves the arm by 10 / 120 = 0.08, so 0.2 allows about
    // two frames of slack.
    EXPECT_NEAR(node->getPose().boneToSkeleton[1].apply({0, 0}).x, 15.0f, 0.2f);
    // These 59 frames end at frame 119, one short of the 120 that make two seconds, so the
    // animation must still be running.
    runFor(59.0f / 60.0f);
    EXPECT_FALSE(node->isComplete());
    runFor(1.0f / 60.0f); // two seconds of frames end a two-second animation
    EXPECT_TRUE(node->isComplete());
    const Vec2 end = node->getPose().boneToSkeleton[1].apply({0, 0});
    EXPECT_NEAR(end.x, 20.0f, 1e-3f);
    EXPECT_NEAR(end.y, -20.0f, 1e-3f);
}

TEST_F(SkeletonNode, ALoopNeverCompletesAndAnUnknownNameLeavesTheTrackEmpty) {
    SkeletonAnimation* node =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    scene->addChild(node);
    node->setAnimation(0, "wave", true);
    runFor(2.5f);
    EXPECT_FALSE(node->isComplete());
    // 2.5 s wraps to 0.5 s, a quarter of the way: 10 + 2.5.
    EXPECT_NEAR(node->getPose().boneToSkeleton[1].apply({0, 0}).x, 12.5f, 0.2f);

    // A failed call still clears the track: the loop set before is gone, so the node counts as
    // complete.
    EXPECT_FALSE(node->setAnimation(0, "bum", false));
    EXPECT_EQ(logLinesWith("bum"), 1u);
    EXPECT_TRUE(node->isComplete());
}

TEST_F(SkeletonNode, MissingOrBrokenFilesGiveAnEmptyNode) {
    struct Case {
        const char* json;
        const char* atlas;
        // The file that the log line must name.
        const char* named;
    };
    for (const Case& c : {Case{"confeti.json", "tiny_skeleton.atlas", "confeti.json"},
                          Case{"tiny_skeleton.json", "confeti.atlas", "confeti.atlas"},
                          Case{"tiny.plist", "tiny_skeleton.atlas", "tiny.plist"}}) {
        // Each case expects exactly one log line naming its file, so lines left by the case before
        // are cleared.
        director->getLog().clear();
        SkeletonAnimation* node = SkeletonAnimation::create(c.json, c.atlas);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->hasSkeleton());
        EXPECT_EQ(node->getContentSize(), Size());
        EXPECT_EQ(logLinesWith(c.named), 1u) << c.named;
        EXPECT_FALSE(node->setAnimation(0, "bum", false));
        // The empty nodes join the scene so that the frame below can show that they draw nothing.
        scene->addChild(node);
    }
    director->mainLoop(1.0f / 60.0f);
    EXPECT_TRUE(recorder->draws.empty());
}

TEST_F(SkeletonNode, NodesOfOneFileShareItsParsedSkeletonButAMissingFileIsNotRemembered) {
    // Held by reference, so size() reads the live cache. Later counts are compared with the
    // starting size, since the cache need not start empty.
    const SkeletonDataCache& cache = director->getSkeletonDataCache();
    const std::size_t before = cache.size();
    SkeletonAnimation* first =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    SkeletonAnimation* second =
        SkeletonAnimation::create("tiny_skeleton.json", "tiny_skeleton.atlas");
    ASSERT_TRUE(first->hasSkeleton() && second->hasSkeleton());
    EXPECT_EQ(cache.size(), before + 1);

    // A failed load adds no entry, so a later request isn't answered with the old failure.
    SkeletonAnimation::create("missing.json", "tiny_skeleton.atlas");
    EXPECT_EQ(cache.size(), before + 1);
}
