/*
 * Checks the skeleton pipeline stage by stage on small fixture files: JSON and atlas text are
 * parsed, animation tracks turn the parsed data into a pose of bone transforms and slot colours,
 * and the pose together with the atlas gives textured quads. Expected values are worked out by
 * hand for an arm and a hand that hangs on it. Later stages build on the parsers, so a parsing
 * fault shows up in their tests too.
 */
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/SkeletonQuads.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// A file that can't be opened gives empty text, which the parsers reject, so the loaders below
// report it through their error.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KB_TEST_DATA_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SkeletonData loadTiny(float scale = 1.0f) {
    std::string error;
    auto skeleton = parseSkeletonJson(readFixture("tiny_skeleton.json"), scale, error);
    // ASSERT needs a void function, so a failed load is only noted here and the test goes on with
    // empty data.
    EXPECT_TRUE(skeleton.has_value()) << error;
    return skeleton.value_or(SkeletonData{});
}

SkeletonAtlas loadTinyAtlas() {
    std::string error;
    auto atlas = parseSkeletonAtlas(readFixture("tiny_skeleton.atlas"), error);
    EXPECT_TRUE(atlas.has_value()) << error;
    return atlas.value_or(SkeletonAtlas{});
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

SkeletonPose poseAt(const SkeletonData& skeleton, const char* animation, float time) {
    // A single track that doesn't loop. An unknown name would make its animation pointer null.
    const TrackTime track{skeleton.findAnimation(animation), time, false};
    return evaluatePose(skeleton, std::span(&track, 1));
}

} // namespace

TEST(SkeletonJson, ReadsSetupPoseAndDefaults) {
    const SkeletonData skeleton = loadTiny();
    EXPECT_EQ(skeleton.box, Rect(-50, -50, 100, 50));
    ASSERT_EQ(skeleton.bones.size(), 3u);
    // Parents are stored as indices, and -1 marks the root.
    EXPECT_EQ(skeleton.bones[0].parent, -1);
    EXPECT_EQ(skeleton.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(skeleton.bones[2].scaleX, 2.0f);
    EXPECT_FLOAT_EQ(skeleton.bones[2].scaleY, 1.0f);
    ASSERT_EQ(skeleton.slots.size(), 3u);
    EXPECT_EQ(skeleton.slots[0].color, (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(skeleton.slots[1].color, (Color4B{255, 0, 0, 128}));
    EXPECT_FALSE(skeleton.slots[2].attachment.has_value());
    // A width absent from the file is unset, not 0; the quads then take the atlas region's size.
    EXPECT_FALSE(skeleton.findAttachment("square")->width.has_value());
    // Without a duration, an animation lasts until its latest key.
    EXPECT_FLOAT_EQ(skeleton.findAnimation("wave")->duration, 2.0f);
    EXPECT_FLOAT_EQ(skeleton.findAnimation("pause")->duration, 3.0f);
    EXPECT_EQ(skeleton.findAnimation("bum"), nullptr);
}

TEST(SkeletonJson, ScaleMultipliesLengthsOnly) {
    const SkeletonData skeleton = loadTiny(0.5f);
    EXPECT_EQ(skeleton.box, Rect(-25, -25, 50, 25));
    EXPECT_FLOAT_EQ(skeleton.bones[1].x, 5.0f);
    EXPECT_FLOAT_EQ(skeleton.bones[1].rotation, 90.0f);
    EXPECT_FLOAT_EQ(skeleton.bones[2].scaleX, 2.0f);
    EXPECT_FLOAT_EQ(*skeleton.findAttachment("bar")->width, 2.0f);
    // Translation keys are lengths too, so -20 becomes -10. Here bones[0] is the animation's first
    // bone entry, not the skeleton's bone 0.
    EXPECT_FLOAT_EQ(skeleton.findAnimation("wave")->bones[0].translate[1].y, -10.0f);
}

TEST(SkeletonJson, RejectsFilesThatBreakTheFormat) {
    // Shared opening for the cases, so that those past the first two fail for their named reason
    // and not for a missing box.
    const std::string box = R"("skeleton": {"width": 1, "height": 1})";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{"},
        {"no skeleton box", R"({"bones": [{"name": "root"}]})"},
        {"no bones", "{" + box + "}"},
        {"child before parent",
         "{" + box + R"(, "bones": [{"name": "root"}, {"name": "a", "parent": "b"},
                                     {"name": "b", "parent": "root"}]})"},
        {"second root", "{" + box + R"(, "bones": [{"name": "root"}, {"name": "a"}]})"},
        {"duplicate bone",
         "{" + box + R"(, "bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})"},
        {"slot on unknown bone",
         "{" + box + R"(, "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})"},
        {"bad colour", "{" + box + R"(, "bones": [{"name": "root"}],
                                      "slots": [{"name": "s", "bone": "root", "color": "FFF"}]})"},
        {"text where a number belongs",
         "{" + box + R"(, "bones": [{"name": "root", "x": "ten"}]})"},
        {"animation of unknown bone", "{" + box + R"(, "bones": [{"name": "root"}],
                        "animations": {"a": {"bones": {"x": {"rotate": []}}}}})"},
        {"keys out of order",
         "{" + box + R"(, "bones": [{"name": "root"}], "animations": {"a": {"bones": {"root":
             {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})"},
    };
    for (const auto& [what, text] : cases) {
        std::string error;
        EXPECT_FALSE(parseSkeletonJson(text, 1.0f, error).has_value()) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(SkeletonAtlas, ReadsPageAndRegions) {
    const SkeletonAtlas atlas = loadTinyAtlas();
    EXPECT_EQ(atlas.pageImage, "tiny_page.png");
    ASSERT_EQ(atlas.regions.size(), 2u);
    const AtlasRegion* bar = atlas.findRegion("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->x, 8);
    EXPECT_EQ(bar->width, 4);
    EXPECT_EQ(bar->height, 2);
}

TEST(SkeletonAtlas, RejectsBrokenAtlases) {
    // In order: no page, only a comment, a region one number short, an unknown keyword, one number
    // too many, and a name used twice. A good region line has a name and four numbers.
    for (const char* text :
         {"", "# only a comment\n", "page.png\nregion a 0 0 1\n", "page.png\nrect a 0 0 1 1\n",
          "page.png\nregion a 0 0 1 1 9\n", "page.png\nregion a 0 0 1 1\nregion a 1 1 1 1\n"}) {
        std::string error;
        EXPECT_FALSE(parseSkeletonAtlas(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SkeletonPose, SetupPoseComposesParentsRotationAndScale) {
    const SkeletonData skeleton = loadTiny();
    const SkeletonPose pose = evaluatePose(skeleton, {});
    // The arm stands at (10, 0) turned a quarter counter-clockwise.
    expectNear(pose.boneToSkeleton[1].apply({1, 0}), {10, 1});
    // The hand sits 20 along the arm and is stretched twice along its own x.
    expectNear(pose.boneToSkeleton[2].apply({0, 0}), {10, 20});
    // The hand's own scale acts first, then the arm's turn: (1, 0) becomes (2, 0), then (0, 2),
    // and lands on (10, 22). Its y is not stretched, so (0, 1) turns to (-1, 0) and lands on (9,
    // 20).
    expectNear(pose.boneToSkeleton[2].apply({1, 0}), {10, 22});
    expectNear(pose.boneToSkeleton[2].apply({0, 1}), {9, 20});
}

TEST(SkeletonPose, KeysInterpolateLinearlyAndHoldOutsideTheirRange) {
    const SkeletonData skeleton = loadTiny();
    struct Case {
        float time;
        Vec2 armOrigin;
        // In degrees, with the setup rotation of 90 included.
        float armRotation;
        Color4B front;
    };
    // Translation and colour change from 0 s to 2 s, rotation from 1 s to 2 s. At 0.5 s, a quarter
    // of the way, x is 10 + 2.5, red is 255 * 0.75 = 191.25, rounded to 191, and alpha is 128 +
    // 31.75 = 159.75, rounded to 160. The arm makes a full turn instead of taking the short way:
    // 450 looks the same as 90, but 270 at 1.5 s tells them apart.
    const Case cases[] = {
        {0.0f, {10, 0}, 90, {255, 0, 0, 128}},
        // Before the first rotate key its angle holds.
        {0.5f, {12.5f, -5}, 90, {191, 64, 0, 160}},
        {1.0f, {15, -10}, 90, {128, 128, 0, 192}},
        {1.5f, {17.5f, -15}, 270, {64, 191, 0, 223}},
        {2.0f, {20, -20}, 450, {0, 255, 0, 255}},
        // A one-shot animation holds its last pose.
        {5.0f, {20, -20}, 450, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const SkeletonPose pose = poseAt(skeleton, "wave", c.time);
        const AffineTransform& arm = pose.boneToSkeleton[1];
        expectNear(arm.apply({0, 0}), c.armOrigin);
        const float radians = c.armRotation * 3.14159265f / 180.0f;
        expectNear(arm.apply({1, 0}) - arm.apply({0, 0}), {std::cos(radians), std::sin(radians)});
        EXPECT_EQ(pose.slotColors[1], c.front);
        EXPECT_EQ(pose.slotColors[0], (Color4B{255, 255, 255, 255}));
    }
}

TEST(SkeletonPose, ScaleKeysMultiplyTheSetupScale) {
    const SkeletonData skeleton = loadTiny();
    const SkeletonPose pose = poseAt(skeleton, "wave", 2.0f);
    const AffineTransform& hand = pose.boneToSkeleton[2];
    const Vec2 origin = hand.apply({0, 0});
    // Key scales multiply the setup's 2 and 1: 2 * 0.5 along x and 1 * 3 along y. Lengths are
    // compared because the arm's turn doesn't change them.
    EXPECT_NEAR((hand.apply({1, 0}) - origin).length(), 2.0f * 0.5f, 1e-4f);
    EXPECT_NEAR((hand.apply({0, 1}) - origin).length(), 3.0f, 1e-4f);
}

TEST(SkeletonPose, LoopingWrapsAndOneShotHolds) {
    AnimationData animation;
    animation.duration = 2.0f;
    EXPECT_FLOAT_EQ(animationTime(animation, 2.5f, true), 0.5f);
    // The exact end of a loop is its start, so 4.0 with a duration of 2.0 gives 0, not 2.
    EXPECT_FLOAT_EQ(animationTime(animation, 4.0f, true), 0.0f);
    EXPECT_FLOAT_EQ(animationTime(animation, 2.5f, false), 2.0f);
    // A duration of 0 leaves nothing to wrap into; a floating-point remainder by zero would give
    // NaN.
    animation.duration = 0.0f;
    EXPECT_FLOAT_EQ(animationTime(animation, 7.0f, true), 0.0f);
}

TEST(SkeletonPose, LaterTracksOverrideEarlierOnes) {
    const SkeletonData skeleton = loadTiny();
    AnimationData turn;
    turn.name = "turn";
    turn.duration = 1.0f;
    // Only the rotation list has a key, so only rotation is overridden. The angle adds to the
    // setup's: 90 - 90 = 0, and the arm points along x.
    turn.bones.push_back({1, {}, {{0.0f, -90.0f}}, {}});
    const TrackTime tracks[] = {{skeleton.findAnimation("wave"), 1.0f, false}, {&turn, 0.0f}};
    const SkeletonPose pose = evaluatePose(skeleton, tracks);
    const AffineTransform& arm = pose.boneToSkeleton[1];
    // The second track sets the rotation; the first track's translation stays.
    expectNear(arm.apply({0, 0}), {15, -10});
    expectNear(arm.apply({1, 0}) - arm.apply({0, 0}), {1, 0});
}

TEST(SkeletonQuads, PlacesAttachmentsInDrawOrder) {
    const SkeletonData skeleton = loadTiny();
    const SkeletonAtlas atlas = loadTinyAtlas();
    std::vector<std::string> unresolved;
    const auto quads = skeletonQuads(skeleton, atlas, evaluatePose(skeleton, {}), &unresolved);
    // There are three slots, but the third has no attachment and gives no quad.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(unresolved.empty());

    // The square takes its region's size, centred on the turned arm.
    EXPECT_EQ(quads[0].region.name, "sq");
    // The region is 8 x 8, so its first corner is (-4, -4) on the arm; a quarter turn makes that
    // (4, -4), and adding (10, 0) gives (14, -4). Corner 2 is the opposite one.
    expectNear(quads[0].corners[0], {14, -4});
    expectNear(quads[0].corners[2], {6, 4});

    // The bar is 4 x 2 at x = 1 on the hand, whose x is stretched twice and points up.
    EXPECT_EQ(quads[1].region.name, "bar");
    EXPECT_EQ(quads[1].color, (Color4B{255, 0, 0, 128}));
    // The corner (1 - 2, -1) stretches to (-2, -1), turns to (1, -2) and shifts by (10, 20) to
    // (11, 18). The opposite corner (3, 1) goes by way of (6, 1) and (-1, 6) to (9, 26).
    expectNear(quads[1].corners[0], {11, 20 - 2});
    expectNear(quads[1].corners[2], {9, 20 + 6});
}

TEST(SkeletonQuads, ReportsSlotsWithUnknownRegions) {
    const SkeletonData skeleton = loadTiny();
    SkeletonAtlas atlas = loadTinyAtlas();
    // Drops the bar's region. The report names the slot, not the region, and the third slot, which
    // has no attachment, is not reported.
    atlas.regions.pop_back();
    std::vector<std::string> unresolved;
    const auto quads = skeletonQuads(skeleton, atlas, evaluatePose(skeleton, {}), &unresolved);
    EXPECT_EQ(quads.size(), 1u);
    EXPECT_EQ(unresolved, std::vector<std::string>{"front"});
}
